// How every program's messages quote what they were given.
#include "hosts/start/quoting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
    for (const Case& c : cases) EXPECT_EQ(start::quote_for_message(c.text), c.quoted) << c.text;
    // An escaped character counts as one.
    std::string escaped;
    for (int i = 0; i < 40; ++i) escaped += "\\x01";
    EXPECT_EQ(start::quote_for_message(std::string(41, '\x01')), escaped + "...");
}

}  // namespace
