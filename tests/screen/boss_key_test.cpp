#include "screen/boss_key.h"

#include <gtest/gtest.h>

#include "model/world_model.h"
#include "pc/key_codes.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/timed_keys_host.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

TEST(BossKey, WithoutAShellTheMessageStaysUntilTheCharacterC) {
    struct Case {
        std::vector<pc::KeyCode> keys;
        int keys_read;
    };
    const pc::KeyCode alt_c = pc::alt_letter_key('c');
    const Case cases[] = {
        {{pc::ascii_key('c')}, 1},
        {{pc::ascii_key('C')}, 1},
        {{pc::ascii_key('x'), alt_c, pc::KEYCODE_ESC, pc::ascii_key('c'), pc::ascii_key('y')}, 4},
    };
    for (const Case& c : cases) {
        std::vector<harness::TimedKey> timed;
        for (pc::KeyCode key : c.keys) timed.push_back({0, key});
        harness::TimedKeysHost host(timed, /*shell_starts=*/false);
        host.record_screens = true;
        pc::run_machine(host, [] {
            shell_escape();
            return 0;
        });
        EXPECT_EQ(host.shell_runs(), 1);
        EXPECT_EQ(pc::machine().keyboard.count, static_cast<int>(c.keys.size()) - c.keys_read);
        ASSERT_FALSE(host.shown.empty());
        const pc::TextScreen& asking = host.shown.front().screen;
        EXPECT_EQ(harness::row(asking, 24), "Není dostatek paměti. Pokud je to nutné, pokračuj Alt-Ctrl-Del nebo 'C'.");
        EXPECT_EQ(asking.font, pc::Font::builtin);
        EXPECT_EQ(asking.cursor_type, pc::CURSOR_NORMAL);
        const pc::TextScreen& back = pc::machine().screen;
        EXPECT_EQ(back.cursor_type, pc::CURSOR_HIDDEN);
        EXPECT_EQ(harness::text(back), std::string(25, '\n')) << "the screen is cleared for the turn";
    }
}

TEST(BossKey, AfterAShellTheSameLocationIsDrawnAnewWithTheWorldUnchanged) {
    harness::play_game("<Enter> s");  // to the fork, where nothing else happens
    const auto world = room_table;
    const auto carried = inventory;
    harness::new_game();
    const harness::Played played = harness::play_game("<Enter> s a");  // the script host's shell ends at once
    ASSERT_EQ(played.waits.size(), 4u);  // the intro, the landing place, the fork, the fork again
    EXPECT_EQ(harness::text(played.waits[3].screen), harness::text(played.waits[2].screen));
    EXPECT_EQ(played.waits[3].screen.cursor_type, pc::CURSOR_HIDDEN);
    EXPECT_EQ(room_table, world);
    EXPECT_EQ(inventory, carried);
    EXPECT_EQ(current_room, FORK);
}

}  // namespace
