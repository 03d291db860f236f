#include "pc/codepage.h"

#include <gtest/gtest.h>

#include <string_view>

#include "pc/kamenicky.h"

namespace {

// The one codec works at compile time, where the game's texts go through it.
constexpr char32_t first_of(std::string_view text) {
    std::size_t at = 0;
    return pc::next_utf8(text, at);
}
static_assert(first_of("\xC5\xAF") == U'ů');
static_assert(first_of("\xC0\xAF") == pc::REPLACEMENT_CHARACTER);  // overlong '/'
static_assert(pc::kamenicky_from_unicode(U'ů') == 0x96);
static_assert(std::string_view("Půl"_k) == "P\x96l");

TEST(Codec, WholeTextsStopAtEachMalformedByteAndGoOnAfterIt) {
    struct Case {
        std::string_view text;
        std::u32string_view decoded;  // U+FFFD for each byte that starts no character
    };
    const Case cases[] = {
        {"a\xC5\xAF"
         "b",
         U"aůb"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xE0\x80\xAF!", U"\uFFFD\uFFFD\uFFFD!"},          // overlong: every byte refused
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"ok\xC3", U"ok\uFFFD"},                            // cut short at the end
        {"\x80"
         "a",
         U"\uFFFDa"},  // a continuation with no lead
    };
    for (const Case& c : cases) {
        std::u32string got;
        for (std::size_t at = 0; at < c.text.size();) got += pc::next_utf8(c.text, at);
        EXPECT_EQ(got, c.decoded) << testing::PrintToString(std::string(c.text));
    }
}

}  // namespace
