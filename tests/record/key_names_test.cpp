#include "hosts/record/key_names.h"

#include <gtest/gtest.h>

#include "hosts/record/key_script.h"
#include "pc/key_codes.h"

namespace {

TEST(KeyNames, EveryKeyCodeIsWrittenSoThatTheScriptReadsItBack) {
    for (int code = 0; code <= 0xFFFF; ++code) {
        const std::string text = record::key_text(static_cast<pc::KeyCode>(code));
        const record::KeyScript read = record::parse_key_script(text);
        ASSERT_EQ(read.error, "") << "code " << code << " written as " << text;
        ASSERT_EQ(read.keys, std::vector<pc::KeyCode>{static_cast<pc::KeyCode>(code)}) << "written as " << text;
    }
}

TEST(KeyNames, KeysArePlainLettersOrTheirNamesWhereTheyHaveOne) {
    struct Case {
        pc::KeyCode key;
        const char* text;
    };
    const Case cases[] = {
        {pc::ascii_key('e'), "e"},
        {pc::ascii_key('E'), "E"},
        {pc::KEYCODE_ENTER, "<Enter>"},
        {pc::KEYCODE_SPACE, "<Space>"},
        {pc::KEYCODE_UP, "<Up>"},
        {pc::function_key(10), "<F10>"},
        {pc::alt_letter_key('x'), "<Alt-X>"},
        {pc::ctrl_letter_key('c'), "<Ctrl-C>"},
        {pc::ascii_key('<'), "<lt>"},
        {pc::ascii_key('#'), "<#>"},
        {pc::character_key(0xE0), "α"},
        {pc::character_key(0x87), "č"},
        {0x3900, "<0x3900>"},  // the space bar with no character: no name fits
    };
    for (const Case& c : cases) EXPECT_EQ(record::key_text(c.key), c.text);
}

}  // namespace
