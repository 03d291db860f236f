/*
 * Checks the text side of the plain display: PlainLines turns what is new on a PC screen into
 * UTF-8 lines, and decode_typed takes one key at a time off the front of the typed bytes.
 */
#include "hosts/terminal/plain_lines.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

#include "hosts/terminal/plain_display.h"

namespace {

// The bytes go to the screen as they are, in the code page of its font, not as UTF-8; rows count
// from 1.
void write_row(pc::TextScreen& screen, int row, const std::string& text) {
    pc::move_cursor(screen, 1, row);
    pc::write_characters(screen, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// What is said (hosts/news) as lines of text: each ends in a line break, an empty line
// between paragraphs, and nothing at all when nothing is new.
TEST(PlainLines, WhatIsNewIsWrittenAsLinesWithAnEmptyLineBetweenParagraphs) {
    terminal::PlainLines lines;
    pc::TextScreen screen;
    EXPECT_EQ(lines.new_lines(screen, 0), "") << "a blank screen is nothing";
    write_row(screen, 24, "first  ");
    write_row(screen, 25, "second");
    EXPECT_EQ(lines.new_lines(screen, 0), "first\nsecond\n");
    EXPECT_EQ(lines.new_lines(screen, 1), "") << "nothing new";
    pc::clear(screen);
    write_row(screen, 10, "first");
    write_row(screen, 20, "third");
    // The nine blank rows between 10 and 20 give one empty line, and the leading one parts this
    // text from what was returned before.
    EXPECT_EQ(lines.new_lines(screen, 1), "\nfirst\n\nthird\n");
}

TEST(PlainLines, LettersAreUtf8InTheFontLoaded) {
    terminal::PlainLines lines;
    pc::TextScreen screen;
    screen.font = pc::Font::game;
    write_row(screen, 25, "\x87");  // Kamenicky c with caron
    EXPECT_EQ(lines.new_lines(screen, 0), "č\n");
}

TEST(TypedKeys, CharactersAndArrowSequencesAreDecodedAndTheRestLeftAsItIs) {
    struct Case {
        std::string bytes;
        bool function_key;
        std::uint32_t code;
        std::string left;
    };
    // 0xC4 0x8D gives 4 << 6 | 0x0D = 0x10D and leaves the x; an unlisted sequence such as Page
    // Up's yields Escape (27) alone.
    for (const Case& c :
         {Case{"a", false, 'a', ""}, Case{"\xc4\x8dx", false, 0x10D, "x"}, Case{"\033[A", true, KEY_UP, ""},
          Case{"\033OD", true, KEY_LEFT, ""}, Case{"\033[5~", false, 27, "[5~"}, Case{"\033", false, 27, ""}}) {
        // A copy, since decode_typed removes the bytes it used.
        std::string bytes = c.bytes;
        const auto input = terminal::decode_typed(bytes);
        ASSERT_TRUE(input.has_value()) << c.bytes;
        EXPECT_EQ(input->function_key, c.function_key) << c.bytes;
        EXPECT_EQ(input->code, c.code) << c.bytes;
        EXPECT_EQ(bytes, c.left) << c.bytes;
    }
    std::string cut = "\xc4";
    EXPECT_FALSE(terminal::decode_typed(cut).has_value()) << "half a character waits for the rest";
    EXPECT_EQ(cut, "\xc4");
}

}  // namespace
