// The PC's strict UTF-8, a byte at a time, as key scripts and messages decode it.
#include <gtest/gtest.h>

#include <string>

#include "pc/codepage.h"

namespace {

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
    struct Case {
        std::string bytes;
        char32_t code;
    };
    const Case cases[] = {
        {std::string("\x00", 1), 0x00},
        {"\x7F", 0x7F},
        {"\xC2\x80", 0x80},
        {"\xDF\xBF", 0x7FF},
        {"\xE0\xA0\x80", 0x800},
        {"\xED\x9F\xBF", 0xD7FF},
        {"\xEE\x80\x80", 0xE000},
        {"\xEF\xBF\xBD", 0xFFFD},
        {"\xEF\xBF\xBF", 0xFFFF},
        {"\xF0\x90\x80\x80", 0x10000},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF},
    };
    for (const Case& c : cases) {
        char32_t decoded = 0;
        EXPECT_EQ(steps(c.bytes, decoded), std::string(c.bytes.size() - 1, 'm') + "c")
            << std::hex << static_cast<unsigned>(c.code);
        EXPECT_EQ(static_cast<std::uint32_t>(decoded), static_cast<std::uint32_t>(c.code));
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

}  // namespace
