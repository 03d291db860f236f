#include "pc/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string row_of(const pc::TextScreen& screen, int row) {
    std::string out;
    for (int column = 1; column <= screen.columns; ++column) out += static_cast<char>(screen.at(column, row).character);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

void write(pc::TextScreen& screen, const std::string& text) {
    for (char c : text) pc::write_character(screen, static_cast<std::uint8_t>(c));
}

struct WrapCase {
    int mode;
    int width;
};

class TeletypeWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TeletypeWrap, ALineAsWideAsTheScreenWrapsAtOnceSoALineBreakLeavesAnEmptyLine) {
    pc::TextScreen screen;
    pc::set_mode(screen, GetParam().mode);
    ASSERT_EQ(screen.columns, GetParam().width);
    pc::move_cursor(screen, 1, 10);
    write(screen, std::string(GetParam().width, 'x'));
    EXPECT_EQ(screen.cursor_column, 1);
    EXPECT_EQ(screen.cursor_row, 11);
    pc::stdout_put(screen, '\n');
    write(screen, "y");
    EXPECT_EQ(row_of(screen, 10), std::string(GetParam().width, 'x'));
    EXPECT_EQ(row_of(screen, 11), "");
    EXPECT_EQ(row_of(screen, 12), "y");
}

INSTANTIATE_TEST_SUITE_P(BothWidths, TeletypeWrap, ::testing::Values(WrapCase{3, 80}, WrapCase{1, 40}));

TEST(Teletype, WritingPastTheBottomRightCellScrollsWithTheNewRowInTheCurrentColours) {
    pc::TextScreen screen;
    pc::move_cursor(screen, 1, 1);
    write(screen, "top");
    pc::move_cursor(screen, 80, 25);
    screen.text_color = 8;
    screen.background = 1;
    write(screen, "z");
    EXPECT_EQ(row_of(screen, 1), "");  // "top" scrolled away
    EXPECT_EQ(screen.at(80, 24).character, 'z');
    EXPECT_EQ(screen.at(1, 25), (pc::Cell{' ', 8, 1}));
    EXPECT_EQ(screen.cursor_column, 1);
    EXPECT_EQ(screen.cursor_row, 25);
}

// More scrolls than the screen has rows, in both widths: every row still holds what was
// written there, counted from the top, and a clear leaves every row blank.
TEST_P(TeletypeWrap, ScrollingRoundAndRoundKeepsTheRowsInOrder) {
    pc::TextScreen screen;
    pc::set_mode(screen, GetParam().mode);
    pc::move_cursor(screen, 1, 25);
    for (int line = 1; line <= 60; ++line) {
        write(screen, "line " + std::to_string(line));
        pc::console_carriage_return(screen);
        pc::console_line_feed(screen);
    }
    // Line 60 was written on row 25 and scrolled up by the last line feed.
    for (int row = 1; row <= 24; ++row) EXPECT_EQ(row_of(screen, row), "line " + std::to_string(36 + row)) << row;
    EXPECT_EQ(row_of(screen, 25), "");
    screen.at(GetParam().width, 25).character = 'z';
    EXPECT_EQ(row_of(screen, 25), std::string(GetParam().width - 1, ' ') + "z");
    EXPECT_EQ(row_of(screen, 24), "line 60") << "the last cell of row 25 is not the first of another";
    pc::clear(screen);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(row_of(screen, row), "") << row;
}

// Writing a piece at once must leave the screen exactly as writing it a character at a
// time: the same cells in the same colours, the same wraps and scrolls, the same cursor.
TEST(Teletype, APieceWrittenAtOnceIsTheSameAsItsCharactersOneByOne) {
    struct Case {
        int mode, column, row;
        std::size_t length;
    };
    for (const Case c :
         {Case{3, 5, 3, 10}, Case{3, 71, 3, 10}, Case{3, 70, 3, 12}, Case{3, 75, 25, 6}, Case{3, 1, 25, 80},
          Case{3, 40, 24, 300}, Case{1, 38, 25, 3}, Case{1, 1, 1, 41}, Case{3, 9, 9, 0}}) {
        pc::TextScreen one_by_one;
        pc::set_mode(one_by_one, c.mode);
        pc::move_cursor(one_by_one, 1, 1);
        write(one_by_one, "underneath");
        pc::move_cursor(one_by_one, c.column, c.row);
        one_by_one.text_color = 14;
        one_by_one.background = 1;
        pc::TextScreen at_once = one_by_one;
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
        write(one_by_one, text);
        pc::write_characters(at_once, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.column << "," << c.row << ", " << c.length
                                        << " characters");
        EXPECT_EQ(at_once.cells, one_by_one.cells);
        EXPECT_EQ(at_once.top, one_by_one.top);
        EXPECT_EQ(at_once.cursor_column, one_by_one.cursor_column);
        EXPECT_EQ(at_once.cursor_row, one_by_one.cursor_row);
    }
}

TEST(Teletype, ConsoleLineFeedKeepsTheColumnAndScrollsInTheCurrentColours) {
    pc::TextScreen screen;
    pc::move_cursor(screen, 7, 25);
    write(screen, "a");
    screen.text_color = 8;
    screen.background = 2;
    pc::console_line_feed(screen);
    EXPECT_EQ(screen.cursor_column, 8);
    EXPECT_EQ(screen.cursor_row, 25);
    EXPECT_EQ(screen.at(7, 24).character, 'a');
    EXPECT_EQ(screen.at(1, 25), (pc::Cell{' ', 8, 2}));
    pc::console_carriage_return(screen);
    EXPECT_EQ(screen.cursor_column, 1);
}

TEST(Teletype, StandardOutputLineBreakGoesToColumnOneAndScrollsInBlankOnBlack) {
    pc::TextScreen screen;
    screen.text_color = 14;
    screen.background = 3;
    pc::move_cursor(screen, 30, 5);
    pc::stdout_put(screen, '\n');
    EXPECT_EQ(screen.cursor_column, 1);
    EXPECT_EQ(screen.cursor_row, 6);
    pc::move_cursor(screen, 30, 25);
    pc::stdout_put(screen, '\n');
    EXPECT_EQ(screen.cursor_row, 25);
    EXPECT_EQ(screen.at(1, 25).background, 0);
    EXPECT_EQ(screen.at(80, 25).background, 0);
}

TEST(TextMode, SettingTheSameModeChangesNothingButANewModeClearsAndPutsTheBuiltinFontBack) {
    pc::TextScreen screen;
    const std::uint8_t glyphs[256 * 32] = {1};
    pc::load_font(screen, glyphs);
    pc::move_cursor(screen, 5, 5);
    write(screen, "kept");
    screen.cursor_type = pc::CURSOR_HIDDEN;

    pc::set_mode(screen, 3);
    EXPECT_EQ(row_of(screen, 5), "    kept");
    EXPECT_EQ(screen.font, pc::Font::game);
    EXPECT_EQ(screen.cursor_type, pc::CURSOR_HIDDEN);

    pc::set_mode(screen, 1);
    EXPECT_EQ(screen.columns, 40);
    EXPECT_EQ(row_of(screen, 5), "");
    EXPECT_EQ(screen.font, pc::Font::builtin);
    EXPECT_EQ(screen.glyphs[0], 0);
    EXPECT_EQ(screen.cursor_column, 1);
    EXPECT_EQ(screen.cursor_row, 1);
}

TEST(TextMode, ModesZeroAndOneAreFortyColumnsEveryOtherEighty) {
    EXPECT_EQ(pc::mode_columns(0), 40);
    EXPECT_EQ(pc::mode_columns(1), 40);
    EXPECT_EQ(pc::mode_columns(2), 80);
    EXPECT_EQ(pc::mode_columns(3), 80);
}

}  // namespace
