// What a click or a tap at a point of the picture presses: the cell under it, and Space
// wherever that cell has no key of its own.
#include "hosts/pointer/click.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "pc/key_codes.h"
#include "tests/support/game_harness.h"

namespace {

constexpr double JUST_BELOW_1 = 1 - std::numeric_limits<double>::epsilon() / 2;

TEST(ClickOnThePicture, a_point_falls_in_the_cell_it_is_drawn_in) {
    struct Case {
        double x, y;
        int columns;
        std::optional<pointer::Position> cell;
    };
    const double nan = std::nan("");
    for (const Case c : {
             Case{0, 0, 80, pointer::Position{1, 1}},
             Case{1.0 / 80, 1.0 / 25, 80, pointer::Position{2, 2}},  // where the second cells begin
             Case{1.0 / 80 - 1e-9, 1.0 / 25 - 1e-9, 80, pointer::Position{1, 1}},
             Case{0.5, 0.5, 80, pointer::Position{41, 13}},
             Case{0.5, 0.5, 40, pointer::Position{21, 13}},  // 40 columns: cells twice as wide
             Case{1.0 / 40, 0, 40, pointer::Position{2, 1}},
             Case{JUST_BELOW_1, JUST_BELOW_1, 80, pointer::Position{80, 25}},  // never a cell past the edge
             Case{JUST_BELOW_1, JUST_BELOW_1, 40, pointer::Position{40, 25}},
             Case{-1e-9, 0.5, 80, std::nullopt},  // on the black bars around the picture
             Case{1, 0.5, 80, std::nullopt},
             Case{0.5, -1e-9, 80, std::nullopt},
             Case{0.5, 1, 80, std::nullopt},
             Case{nan, 0.5, 80, std::nullopt},
             Case{0.5, nan, 80, std::nullopt},
         }) {
        EXPECT_EQ(pointer::cell_at(c.x, c.y, c.columns), c.cell) << c.x << ", " << c.y << " of " << c.columns;
    }
}

// The middle of the cell at (column, row) of an 80-column picture.
double across(int column) { return (column - 0.5) / 80; }
double down(int row) { return (row - 0.5) / 25; }

TEST(ClickOnThePicture, a_command_or_an_exit_is_its_key_and_anywhere_else_is_space) {
    harness::new_game();
    const pc::TextScreen screen = harness::play_game("<Enter>").final_screen.screen;
    ASSERT_EQ(harness::row(screen, 22), "  Sever  Jih  Východ  Západ");
    struct Case {
        int column, row;
        pc::KeyCode key;
    };
    for (const Case c : {
             Case{17, 22, pc::ascii_key('V')},                                   // "Východ"
             Case{3, 22, pc::ascii_key('S')}, Case{62, 25, pc::ascii_key('K')},  // "Konec!" on the menu line
             Case{8, 22, pc::KEYCODE_SPACE},                                     // between two exits
             Case{5, 18, pc::KEYCODE_SPACE},                                     // a heading
             Case{20, 11, pc::KEYCODE_SPACE},                                    // the room's description
             Case{79, 25, pc::KEYCODE_SPACE},                                    // past the menu line's end
             Case{40, 2, pc::KEYCODE_SPACE},                                     // an empty row
         }) {
        EXPECT_EQ(pointer::click_key(screen, across(c.column), down(c.row)), c.key)
            << "column " << c.column << ", row " << c.row << ": " << harness::row(screen, c.row);
    }
    EXPECT_EQ(pointer::click_key(screen, -0.01, down(22)), std::nullopt) << "off the picture, nothing";
    EXPECT_EQ(pointer::click_key(screen, across(17), 1), std::nullopt);
}

TEST(ClickOnThePicture, a_click_anywhere_on_the_intro_is_space) {
    harness::new_game();
    const pc::TextScreen screen = harness::play_game("").final_screen.screen;
    ASSERT_EQ(harness::row(screen, 24), "...a pak jen ticho. Ze stroje zbyly jen hodinky.");
    for (const double x : {0.0, 0.5, JUST_BELOW_1})
        for (const double y : {0.0, 0.5, JUST_BELOW_1})
            EXPECT_EQ(pointer::click_key(screen, x, y), pc::KEYCODE_SPACE) << "at " << x << ", " << y;
}

}  // namespace
