// The emulated terminal the writer's and the replay's tests draw on: what each sequence
// leaves on a small screen, worked out by hand from what ECMA-48 and the VT100 say it
// does, and the sequences a terminal does not know noted as faults.
#include "tests/terminal/terminal_emulator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using testing_terminal::Dialect;
using testing_terminal::Emulator;

constexpr int ROWS = 4, COLUMNS = 6;

// All that the xterm's entry has, with or without background colour erase.
constexpr Dialect EVERYTHING = testing_terminal::XTERM_DIALECT;

std::string row_text(const Emulator& screen, int row) {
    std::string text;
    for (int column = 0; column < COLUMNS; ++column) {
        const char32_t glyph = screen.at(row, column).glyph;
        text += glyph < 0x80 ? static_cast<char>(glyph) : '*';
    }
    return text;
}

TEST(TerminalEmulator, EachSequenceLeavesWhatItsDefinitionSays) {
    constexpr Dialect NO_XENL = {.xenl = false};
    constexpr Dialect RETURNING = {.line_feed_returns = true};
    struct Case {
        const char* what;
        Dialect dialect;
        std::string bytes;
        std::array<const char*, ROWS> rows;
    };
    const Case cases[] = {
        {"the last column wraps with the next character", EVERYTHING, "abcdefg", {"abcdef", "g     ", "", ""}},
        {"a carriage return before it wraps nothing", EVERYTHING, "abcdef\rX", {"Xbcdef", "", "", ""}},
        {"a cursor move before it wraps nothing", EVERYTHING, "abcdef\033[1;1HX", {"Xbcdef", "", "", ""}},
        {"without xenl the last column wraps at once", NO_XENL, "abcdef\rX", {"abcdef", "X     ", "", ""}},
        {"a line feed keeps the column", EVERYTHING, "ab\ncd", {"ab    ", "  cd  ", "", ""}},
        {"a driver's ONLCR returns the carriage too", RETURNING, "ab\ncd", {"ab    ", "cd    ", "", ""}},
        {"a line feed on the bottom row scrolls", EVERYTHING, "a\r\nb\r\nc\r\nd\r\ne", {"b", "c", "d", "e"}},
        {"the bottom row of a region scrolls it alone",
         EVERYTHING,
         "a\r\nb\r\nc\r\nd\033[2;3r\033[3;1H\nX",
         {"a", "c", "X", "d"}},
        {"a line feed on the screen's bottom row below a region does nothing",
         EVERYTHING,
         "a\r\nb\r\nc\r\nd\033[1;2r\033[4;1H\nX",
         {"a", "b", "c", "X"}},
        {"RI on a region's top row scrolls it down",
         EVERYTHING,
         "a\r\nb\r\nc\r\nd\033[2;3r\033[2;1H\033MX",
         {"a", "X", "b", "d"}},
        {"RI elsewhere moves up a row", EVERYTHING, "a\r\nb\033MX", {"aX", "b", "", ""}},
        {"RI on the top row scrolls the screen down", EVERYTHING, "a\r\nb\033[1;1H\033MX", {"X", "a", "b", ""}},
        {"IND moves down", EVERYTHING, "a\033DX", {"a", " X", "", ""}},
        {"setting a region homes the cursor", EVERYTHING, "ab\r\ncd\033[2;3rX", {"Xb", "cd", "", ""}},
        {"the whole screen as the region again", EVERYTHING, "a\r\nb\033[1;2r\033[r\033[4;1H\nX", {"b", "", "", "X"}},
        {"SU scrolls up", EVERYTHING, "a\r\nb\r\nc\r\nd\033[2S", {"c", "d", "", ""}},
        {"SD scrolls down", EVERYTHING, "a\r\nb\r\nc\r\nd\033[T", {"", "a", "b", "c"}},
        {"SU within a region", EVERYTHING, "a\r\nb\r\nc\r\nd\033[2;3r\033[S", {"a", "c", "", "d"}},
        {"ED 2 clears and leaves the cursor", EVERYTHING, "abc\033[2JX", {"   X", "", "", ""}},
        {"ED 0 from the cursor down", EVERYTHING, "abc\r\ndef\033[1;2H\033[J", {"a", "", "", ""}},
        {"ED 1 up to the cursor", EVERYTHING, "abc\r\ndef\033[2;2H\033[1J", {"", "  f", "", ""}},
        {"EL 0 to the end", EVERYTHING, "abcdef\033[3G\033[K", {"ab", "", "", ""}},
        {"EL 1 up to the cursor", EVERYTHING, "abcdef\033[3G\033[1K", {"   def", "", "", ""}},
        {"EL 2 the whole line", EVERYTHING, "abcdef\033[3G\033[2KX", {"  X", "", "", ""}},
        {"ECH erases where the cursor stays", EVERYTHING, "abcdef\033[2G\033[2XZ", {"aZ def", "", "", ""}},
        {"REP repeats the last character", EVERYTHING, "ab\033[3b", {"abbbb", "", "", ""}},
        {"CHA and VPA", EVERYTHING, "\033[3d\033[4GX", {"", "", "   X", ""}},
        {"the relative moves", EVERYTHING, "\033[3B\033[4CX\033[2AY\033[3DZ\b\bW", {"", " WZ  Y", "", "    X"}},
        {"an empty parameter counts as its default", EVERYTHING, "\033[;3HX\033[0CY", {"  X Y", "", "", ""}},
        {"UTF-8 characters", EVERYTHING, "\xc5\xbe\xe2\x99\xa6!", {"**!", "", "", ""}},
        {"nothing drawn by operating system commands, modes, charsets and requests",
         EVERYTHING,
         "\033]0;title\a\033]2;x\033\\\033[?25l\033[?12;25h\033[34h\033[6n\033(0\033(B\016\017X",
         {"X", "", "", ""}},
    };
    for (const Case& c : cases) {
        Emulator screen(ROWS, COLUMNS, c.dialect);
        screen.play(c.bytes);
        EXPECT_EQ(screen.fault(), "") << c.what;
        for (int row = 0; row < ROWS; ++row) {
            std::string want = c.rows[static_cast<std::size_t>(row)];
            want.resize(COLUMNS, ' ');
            EXPECT_EQ(row_text(screen, row), want) << c.what << ", row " << row;
        }
    }
}

TEST(TerminalEmulator, ColoursAndTheBackgroundAnEraseFillsWith) {
    struct Case {
        const char* what;
        Dialect dialect;
        std::string bytes;
        int row, column;
        testing_terminal::EmulatedCell want;
    };
    constexpr Dialect NO_BCE = {.colors = 256, .bright_colors = true};
    constexpr Dialect LINUX = {.bce = true, .colors = 8, .linux_console = true};
    const Case cases[] = {
        {"text and background", EVERYTHING, "\033[31;42mx", 0, 0, {.glyph = U'x', .foreground = 1, .background = 2}},
        {"bright ones", EVERYTHING, "\033[97;104mx", 0, 0, {.glyph = U'x', .foreground = 15, .background = 12}},
        {"of 256", EVERYTHING, "\033[38;5;200;48;5;17mx", 0, 0, {.glyph = U'x', .foreground = 200, .background = 17}},
        {"the defaults again", EVERYTHING, "\033[31;42m\033[39;49mx", 0, 0, {.glyph = U'x'}},
        {"bold and reverse", EVERYTHING, "\033[1;7mx", 0, 0, {.glyph = U'x', .bold = true, .reverse = true}},
        {"bold and reverse off", EVERYTHING, "\033[1;7m\033[22;27mx", 0, 0, {.glyph = U'x'}},
        {"all off", EVERYTHING, "\033[1;31;42m\033[mx", 0, 0, {.glyph = U'x'}},
        {"the console's sgr", LINUX, "\033[0;10;1m\033[34mx", 0, 0, {.glyph = U'x', .foreground = 4, .bold = true}},
        {"an erase in the current background", EVERYTHING, "\033[42m\033[K", 0, 3, {.background = 2}},
        {"an erase in the default background", NO_BCE, "\033[42m\033[K", 0, 3, {}},
        {"a scroll in the current background", EVERYTHING, "\033[42m\033[4;1H\n", 3, 3, {.background = 2}},
    };
    for (const Case& c : cases) {
        Emulator screen(ROWS, COLUMNS, c.dialect);
        screen.play(c.bytes);
        EXPECT_EQ(screen.fault(), "") << c.what;
        const testing_terminal::EmulatedCell& have = screen.at(c.row, c.column);
        EXPECT_EQ(have.glyph, c.want.glyph) << c.what;
        EXPECT_EQ(have.foreground, c.want.foreground) << c.what;
        EXPECT_EQ(have.background, c.want.background) << c.what;
        EXPECT_EQ(have.bold, c.want.bold) << c.what;
        EXPECT_EQ(have.reverse, c.want.reverse) << c.what;
    }
}

// A sequence the writer starts sending that the terminal does not know is noticed.
TEST(TerminalEmulator, WhatTheTerminalDoesNotKnowIsAFault) {
    constexpr Dialect VT100 = {};
    constexpr Dialect LINUX = {.bce = true, .colors = 8, .column_row_moves = true, .linux_console = true};
    struct Case {
        Dialect dialect;
        std::string bytes;
        const char* fault;
    };
    const Case cases[] = {
        {VT100, "\033[5G", "a control sequence at byte 0: ESC [ 5 G"},
        {VT100, "\033[31m", "a graphic rendition"},
        {VT100, "\033[?25l", "a private control sequence"},
        {LINUX, "\033[91m", "a graphic rendition"},
        {LINUX, "\033[38;5;1m", "a graphic rendition"},
        {LINUX, "\033[2S", "a control sequence"},
        {EVERYTHING, "\033[4m", "a graphic rendition"},
        {EVERYTHING, "\033[?1049h", "a private mode"},
        {EVERYTHING, "\033[4h", "a control sequence"},
        {EVERYTHING, "ab\033[7;1H", "a move off the screen at byte 2"},
        {EVERYTHING, "\033[9C", "a move off the screen"},
        {EVERYTHING, "\033[A", "a move off the screen"},
        {EVERYTHING, "\b", "a backspace in the first column"},
        {EVERYTHING, "\t", "a control character at byte 0: 09"},
        {EVERYTHING, "\a", "a control character"},
        {EVERYTHING, "\033(0q", "a character in the line-drawing set"},
        {EVERYTHING, "\033)0\016q", "a character in the line-drawing set"},
        {EVERYTHING, "\0337", "an escape sequence"},
        {EVERYTHING, "\033[3;2;1r", "a scroll region"},
        {EVERYTHING, "\033[3;3r", "a scroll region"},
        {EVERYTHING, "\033[b", "a repeat with nothing to repeat"},
        {EVERYTHING, "\xff", "a byte that starts no UTF-8 character"},
        {EVERYTHING, "\xc5z", "a UTF-8 character cut short"},
        {EVERYTHING, "\xe0\x80\xa0", "a UTF-8 character in too many bytes"},
    };
    for (const Case& c : cases) {
        Emulator screen(ROWS, COLUMNS, c.dialect);
        screen.play(c.bytes);
        EXPECT_EQ(screen.fault().substr(0, std::string(c.fault).size()), c.fault) << c.bytes;
    }
}

TEST(TerminalEmulator, ASequenceSplitBetweenWritesIsPlayedWhole) {
    Emulator screen(ROWS, COLUMNS, EVERYTHING);
    screen.play("\033[2");
    EXPECT_TRUE(screen.inside_sequence());
    screen.play(";3H\xc5");
    EXPECT_TRUE(screen.inside_sequence());
    screen.play("\xbe\033[6n\033[6n");
    EXPECT_FALSE(screen.inside_sequence());
    EXPECT_EQ(screen.fault(), "");
    EXPECT_EQ(screen.at(1, 2).glyph, U'ž');
    // Each status request answered once.
    EXPECT_TRUE(screen.take_answer());
    EXPECT_TRUE(screen.take_answer());
    EXPECT_FALSE(screen.take_answer());
}

}  // namespace
