#include "hosts/record/strict_utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/codepage.h"

namespace {

std::string utf8(char32_t code) {
    // Written out by hand, independently of the decoder under test.
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Feeds `bytes` one at a time up to the first invalid one; the steps taken, as one letter
// each: c, m (more) or i.
std::string steps(const std::string& bytes, char32_t& last) {
    pc::Utf8Decoder decoder;
    std::string out;
    for (const char byte : bytes) {
        const pc::Utf8Step step = pc::decode_utf8_byte(decoder, static_cast<std::uint8_t>(byte), last);
        out += step == pc::Utf8Step::character ? 'c' : step == pc::Utf8Step::more ? 'm' : 'i';
        if (step == pc::Utf8Step::invalid) break;
    }
    return out;
}

TEST(StrictUtf8, EveryCharacterAtTheEdgesOfItsLengthIsTakenWhole) {
    for (const char32_t code :
         {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        const std::string bytes = utf8(code);
        char32_t decoded = 0;
        EXPECT_EQ(steps(bytes, decoded), std::string(bytes.size() - 1, 'm') + "c")
            << std::hex << static_cast<unsigned>(code);
        EXPECT_EQ(static_cast<std::uint32_t>(decoded), static_cast<std::uint32_t>(code));
    }
}

TEST(StrictUtf8, MalformedSequencesFailAtTheFirstByteThatCannotBelong) {
    struct Case {
        const char* bytes;
        const char* steps;
    };
    const Case cases[] = {
        {"\xC0\x80", "i"},           // overlong NUL
        {"\xC1\xBF", "i"},           // overlong DEL
        {"\xE0\x9F\xBF", "mi"},      // overlong U+07FF
        {"\xF0\x8F\xBF\xBF", "mi"},  // overlong U+FFFF
        {"\xED\xA0\x80", "mi"},      // U+D800, a surrogate
        {"\xED\xBF\xBF", "mi"},      // U+DFFF
        {"\xF4\x90\x80\x80", "mi"},  // U+110000
        {"\xF5\x80\x80\x80", "i"},   // no such lead byte
        {"\xFF", "i"},
        {"\x80", "i"},          // a continuation with no lead
        {"\xC3s", "mi"},        // cut short by a key
        {"\xE2\x82\n", "mmi"},  // cut short by a line break
    };
    for (const Case& c : cases) {
        char32_t decoded = 0;
        EXPECT_EQ(steps(c.bytes, decoded), c.steps) << c.bytes;
    }
}

TEST(QuoteForMessage, KeepsFortyCharactersAndEscapesControlsAndStrayBytes) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"Enter", "Enter"},
        {"čř €", "čř €"},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(41, 'a'), std::string(40, 'a') + "..."},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
        {"\xc2\x85", "\\u0085"},
        {"a\xff\xc3", "a\\xFF\\xC3"},
        {"\xe2\x82s", "\\xE2\\x82s"},
    };
    for (const Case& c : cases) EXPECT_EQ(script::quote_for_message(c.text), c.quoted) << c.text;
    // An escaped character counts as one.
    std::string escaped;
    for (int i = 0; i < 40; ++i) escaped += "\\x01";
    EXPECT_EQ(script::quote_for_message(std::string(41, '\x01')), escaped + "...");
}

}  // namespace
