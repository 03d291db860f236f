#include "commands/use_command.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/commands/command_fixtures.h"
#include "tests/support/game_harness.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;
using fixtures::carry;
using fixtures::run_command;
using fixtures::screen_text;

bool shows(const harness::Screen& screen, const std::string& line) {
    return screen_text(screen).find(line) != std::string::npos;
}

TEST(Using, ListsTheCarriedObjectsUnderItsQuestion) {
    carry({SHOVEL, GOLD_KEY, WATCH});
    const harness::Played played = run_command("<Esc> x", [] { use_item(ROCK_FOOT); });
    harness::expect_golden("commands_use_menu", played.waits[0]);
}

// Whatever the effect does, the command itself reads the choice and one final key.
TEST(Using, ReadsExactlyTwoKeysOnceTheMenuIsShown) {
    struct Case {
        const char* key;
        const char* shown;  // on the screen of the final wait
    };
    const Case cases[] = {
        {"c", "Použil jsi tuto věc: Hodinky"},
        {"C", "Použil jsi tuto věc: Hodinky"},
        {"d", "Jakýmsi nedopatřením se stalo, že's použil nic"},
        {"<Enter>", "Jakýmsi nedopatřením se stalo, že's použil nic"},
        {"<Down>", "Jakýmsi nedopatřením se stalo, že's použil nic"},
        {"7", "Jakýmsi nedopatřením se stalo, že's použil nic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        harness::new_game();
        carry({SHOVEL, GOLD_KEY, WATCH});
        const harness::Played played = run_command(std::string(c.key) + " x x x", [] { use_item(ROCK_FOOT); });
        EXPECT_EQ(played.status, 0);
        EXPECT_EQ(played.keys_pressed, 2);
        ASSERT_EQ(played.waits.size(), 2u);
        EXPECT_TRUE(shows(played.waits[1], c.shown)) << screen_text(played.waits[1]);
    }
}

TEST(Using, TheWatchIsNamedAndStaysCarried) {
    carry({WATCH});
    const auto before = inventory;
    const harness::Played played = run_command("a x", [] { use_item(ARRIVAL); });
    // The name is formatted into the line and then highlighted as a whole.
    int row = 0;
    for (int r = 1; r <= 25; ++r)
        if (harness::row(played.waits[1].screen, r) == "Použil jsi tuto věc: Hodinky") row = r;
    ASSERT_NE(row, 0) << screen_text(played.waits[1]);
    EXPECT_EQ(harness::fg_row(played.waits[1].screen, row).substr(0, 28), std::string(21, '2') + "eeeeeee");
    EXPECT_EQ(inventory, before);
}

}  // namespace
