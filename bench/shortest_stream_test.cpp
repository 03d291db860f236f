// The floor of a few small changes on each terminal type, against counts made by hand from
// the types' terminfo entries.
#include "bench/shortest_stream.h"

#include <curses.h>
#include <gtest/gtest.h>
#include <term.h>

#include <cstdio>
#include <string>

#include "pc/colors.h"

namespace {

// The floor's costs for `type`, read from its terminfo entry as the benchmark reads its own.
bench::TerminalCosts costs_of(const char* type) {
    TERMINAL* const before = cur_term;
    int error = 0;
    EXPECT_EQ(setupterm(type, fileno(stderr), &error), OK) << type;
    const terminal::ColorSupport support =
        terminal::color_support(nullptr, tigetnum("colors") >= 8, tigetnum("colors"), tigetnum("pairs"));
    const bench::TerminalCosts costs = bench::terminal_costs(support, 0);
    del_curterm(cur_term);
    set_curterm(before);
    return costs;
}

terminal::Glyphs ascii_glyphs() {
    terminal::Glyphs glyphs;
    for (int byte = 0; byte < 256; ++byte) glyphs.builtin[byte] = glyphs.game[byte] = byte < 128 ? byte : '?';
    return glyphs;
}

// An 80-column screen, blank in light grey on black.
pc::TextScreen blank_screen() {
    pc::TextScreen screen;
    for (pc::Cell& cell : screen.cells) cell = {' ', pc::LIGHT_GREY, pc::BLACK};
    return screen;
}

void write_text(pc::TextScreen& screen, int column, int row, const std::string& text, int color = pc::LIGHT_GREY) {
    for (std::size_t i = 0; i < text.size(); ++i)
        screen.at(column + static_cast<int>(i), row) = {static_cast<std::uint8_t>(text[i]),
                                                        static_cast<std::uint8_t>(color), pc::BLACK};
}

// Every row of the screen a text of its own, long enough that drawing it again costs more
// than moving it.
std::string line_text(int line) { return "line " + std::to_string(line) + " of a screen full of different lines"; }

// The floor of `after` drawn over `before`, which the terminal shows already.
long floor_of(const bench::TerminalCosts& costs, const pc::TextScreen& before, const pc::TextScreen& after) {
    const terminal::Glyphs glyphs = ascii_glyphs();
    bench::ShortestStream stream;
    bench::add_change(stream, before, glyphs, costs);
    stream.restart_count();
    bench::add_change(stream, after, glyphs, costs);
    return stream.bytes;
}

TEST(ShortestStream, NothingChangedCostsNothing) {
    for (const char* type : {"xterm-256color", "screen-256color", "tmux-256color", "linux", "vt100"}) {
        pc::TextScreen screen = blank_screen();
        write_text(screen, 3, 4, "Kronobal", pc::YELLOW);
        EXPECT_EQ(floor_of(costs_of(type), screen, screen), 0) << type;
    }
}

TEST(ShortestStream, OneLetterMidScreen) {
    // A blank screen drawn: cleared (the cursor home), nothing else. Then ESC [ 13 ; 41 H
    // and the letter; on xterm ESC [ 37 m first, the text colour never set before (the
    // clear set only the background, ESC [ 40 m), on vt100 nothing: no colours.
    pc::TextScreen after = blank_screen();
    write_text(after, 41, 13, "A");
    EXPECT_EQ(floor_of(costs_of("vt100"), blank_screen(), after), 8 + 1);
    EXPECT_EQ(floor_of(costs_of("xterm-256color"), blank_screen(), after), 5 + 8 + 1);
}

TEST(ShortestStream, RunOfOneCharacter) {
    // From home after the clear: on xterm ESC [ 37 m, a dash and ESC [ 39 b for 39 more; on
    // vt100, which has no rep, the 40 dashes.
    pc::TextScreen after = blank_screen();
    write_text(after, 1, 1, std::string(40, '-'));
    EXPECT_EQ(floor_of(costs_of("xterm-256color"), blank_screen(), after), 5 + 1 + 5);
    EXPECT_EQ(floor_of(costs_of("vt100"), blank_screen(), after), 40);
}

TEST(ShortestStream, LineRolledInWithBlackAsDefault) {
    // Every row a line; then all of it one row up and "new" on the bottom row. The cursor
    // is on the bottom row after the last line's text: a line feed rolls the screen up (on
    // screen, without bce, the new row in the default background, which shows black), a
    // carriage return, and the three letters.
    pc::TextScreen before = blank_screen();
    pc::TextScreen after = blank_screen();
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) write_text(before, 1, row, line_text(row));
    for (int row = 1; row < pc::SCREEN_ROWS; ++row) write_text(after, 1, row, line_text(row + 1));
    write_text(after, 1, pc::SCREEN_ROWS, "new");
    for (const char* type : {"screen-256color", "tmux-256color", "xterm-256color", "linux"})
        EXPECT_EQ(floor_of(costs_of(type), before, after), 1 + 1 + 3) << type;
}

TEST(ShortestStream, RowsMovedUp) {
    // Rows 3 to 20 one row up, "new" on row 20, the rest in place. The cursor is left after
    // the last line's text on the bottom row.
    pc::TextScreen before = blank_screen();
    pc::TextScreen after = blank_screen();
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) write_text(before, 1, row, line_text(row));
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
        write_text(after, 1, row, row == 1 || row > 20 ? line_text(row) : row == 20 ? "new" : line_text(row + 1));
    // vt100, in a scroll region: ESC [ 2 ; 20 r (the cursor home), ESC [ 19 B to the
    // region's bottom row, a line feed, ESC [ 1 ; 25 r, and the letters where the line feed
    // left the cursor (a writer may draw them before setting the region back).
    EXPECT_EQ(floor_of(costs_of("vt100"), before, after), 7 + 5 + 1 + 7 + 3);
    // With dl and il: CR and ESC [ 2 d to row 2, ESC [ M deletes it, ESC [ 20 d, ESC [ L
    // inserts a blank row there, and the letters.
    for (const char* type : {"screen-256color", "xterm-256color", "linux"})
        EXPECT_EQ(floor_of(costs_of(type), before, after), 1 + 4 + 3 + 5 + 3 + 3) << type;
}

TEST(ShortestStream, BrightToNormalOnTheLinuxConsole) {
    // Yellow is bold brown on 8 colours: brown again is ESC [ 22 m, no reset, after a
    // backspace to the letter.
    pc::TextScreen before = blank_screen();
    pc::TextScreen after = blank_screen();
    write_text(before, 1, 1, "A", pc::YELLOW);
    write_text(after, 1, 1, "A", pc::BROWN);
    EXPECT_EQ(floor_of(costs_of("linux"), before, after), 1 + 5 + 1);
    // On 16 colours, ESC [ 33 m.
    EXPECT_EQ(floor_of(costs_of("xterm-256color"), before, after), 1 + 5 + 1);
}

TEST(ShortestStream, TextAndBackgroundInOneSequence) {
    // ESC [ 34 ; 41 m joined, after a backspace to the letter.
    pc::TextScreen before = blank_screen();
    pc::TextScreen after = blank_screen();
    write_text(before, 1, 1, "A");
    after.at(1, 1) = {'A', pc::BLUE, pc::RED};
    for (const char* type : {"xterm-256color", "screen-256color", "linux"})
        EXPECT_EQ(floor_of(costs_of(type), before, after), 1 + 8 + 1) << type;
}

}  // namespace
