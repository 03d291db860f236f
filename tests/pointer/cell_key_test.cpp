// Which key a tap on the picture presses, on the game's own screens.
#include "hosts/pointer/cell_key.h"

#include <gtest/gtest.h>

#include <optional>

#include "pc/key_codes.h"
#include "tests/support/game_harness.h"

namespace {

struct Tap {
    int column;
    int row;
    std::optional<char> key;  // the character of the key pressed; nothing for none
};

void expect_taps(const pc::TextScreen& screen, std::initializer_list<Tap> taps) {
    for (const Tap& tap : taps) {
        const auto key = pointer::key_at_cell(screen, tap.column, tap.row);
        SCOPED_TRACE(testing::Message() << "column " << tap.column << ", row " << tap.row << ": "
                                        << harness::row(screen, tap.row < 1 || tap.row > 25 ? 1 : tap.row));
        if (tap.key) {
            ASSERT_TRUE(key.has_value());
            EXPECT_EQ(*key, pc::ascii_key(*tap.key));
        } else {
            EXPECT_FALSE(key.has_value());
        }
    }
}

}  // namespace

TEST(TapOnTheScreen, the_first_turn_screens_exits_and_commands_press_their_letters) {
    harness::new_game();
    const pc::TextScreen screen = harness::play_game("<Enter>").final_screen.screen;
    ASSERT_EQ(harness::row(screen, 22), "  Sever  Jih  Východ  Západ");
    ASSERT_EQ(harness::row(screen, 25).substr(0, 20), "VEzmi   Prozkoumej  ");
    expect_taps(screen, {
                            {3, 22, 'S'},   // the highlighted letter itself
                            {7, 22, 'S'},   // the last letter of "Sever"
                            {11, 22, 'J'},  // "Jih"
                            {17, 22, 'V'},  // "Východ"
                            {27, 22, 'Z'},  // "Západ"
                            {8, 22, {}},    // the blanks between exits
                            {1, 25, 'E'},   // "VEzmi": its second letter stands out
                            {12, 25, 'P'},  // "Prozkoumej"
                            {24, 25, 'U'},  // "PoUžij"
                            {31, 25, 'O'},  // "POlož"
                            {44, 25, 'C'},  // "neseš", the second word of "Co neseš"
                            {51, 25, 'A'},  // "Antišéf!"
                            {62, 25, 'K'},  // "Konec!"
                            {5, 19, {}},    // an object seen, all in one colour
                            {5, 18, {}},    // a heading
                            {20, 11, {}},   // the room's description
                            {79, 25, {}},   // a blank at the end of the menu line
                        });
}

TEST(TapOnTheScreen, a_lettered_menu_entry_presses_its_letter_anywhere_on_its_row) {
    harness::new_game();
    const pc::TextScreen screen = harness::play_game("<Enter> E").final_screen.screen;
    ASSERT_EQ(harness::row(screen, 23), "[A].....Cigarety");
    expect_taps(screen, {{2, 23, 'A'}, {12, 23, 'A'}, {60, 23, 'A'}, {1, 25, 'C'}, {5, 20, {}}});
}

TEST(TapOnTheScreen, a_tap_off_the_screen_presses_nothing) {
    harness::new_game();
    const pc::TextScreen screen = harness::play_game("<Enter>").final_screen.screen;
    expect_taps(screen, {{0, 22, {}}, {81, 25, {}}, {3, 0, {}}, {3, 26, {}}});
}
