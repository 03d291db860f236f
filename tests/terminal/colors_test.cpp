#include "hosts/terminal/colors.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

using terminal::ColorSupport;
using terminal::TerminalStyle;

TEST(TerminalColors, ThePcOrderIsMappedOntoTheTerminalOrder) {
    const short expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    for (int pc_color = 0; pc_color < 8; ++pc_color) EXPECT_EQ(terminal::curses_color(pc_color), expected[pc_color]);
}

TEST(TerminalColors, EachKindOfTerminalShowsTheColoursItCan) {
    struct Case {
        int text, background;
        ColorSupport support;
        TerminalStyle style;
    };
    const Case cases[] = {
        {2, 0, ColorSupport::sixteen, {.foreground = COLOR_GREEN, .background = COLOR_BLACK}},
        {14, 0, ColorSupport::sixteen, {.foreground = COLOR_YELLOW + 8, .background = COLOR_BLACK}},
        {9, 4, ColorSupport::sixteen, {.foreground = COLOR_BLUE + 8, .background = COLOR_RED}},
        {8, 0, ColorSupport::sixteen, {.foreground = COLOR_BLACK + 8, .background = COLOR_BLACK}},
        {14, 0, ColorSupport::eight, {.foreground = COLOR_YELLOW, .background = COLOR_BLACK, .bold = true}},
        {3, 1, ColorSupport::eight, {.foreground = COLOR_CYAN, .background = COLOR_BLUE}},
        // Without colour only the game's highlights stand out; normal text stays plain,
        // bright or not (the exits are light blue), and a coloured background is reversed.
        {14, 0, ColorSupport::none, {.bold = true}},
        {12, 0, ColorSupport::none, {.bold = true}},
        {2, 0, ColorSupport::none, {}},
        {9, 0, ColorSupport::none, {}},
        {7, 1, ColorSupport::none, {.reverse = true}},
    };
    const terminal::HighlightColors highlights = 1 << 14 | 1 << 12;
    for (const Case& c : cases)
        EXPECT_EQ(terminal::terminal_style(c.text, c.background, c.support, highlights), c.style)
            << "colour " << c.text << " on " << c.background << ", support " << static_cast<int>(c.support);
}

TEST(TerminalColors, NoColorSetAndNotEmptyWinsOverAnyTerminal) {
    EXPECT_EQ(terminal::color_support("1", true, 256, 65536), ColorSupport::none);
    EXPECT_EQ(terminal::color_support("", true, 256, 65536), ColorSupport::sixteen);
    EXPECT_EQ(terminal::color_support(nullptr, true, 8, 64), ColorSupport::eight);
    EXPECT_EQ(terminal::color_support(nullptr, true, 16, 64), ColorSupport::eight);  // too few pairs for 16
    EXPECT_EQ(terminal::color_support(nullptr, false, 0, 0), ColorSupport::none);
}

}  // namespace
