// The two key scripts of scripts/ played through the whole game on the script host, with
// the world checked every time the game waits for a key.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/script/script_host.h"
#include "model/world_model.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_invariants.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

std::vector<pc::KeyCode> script_keys(const std::string& name) {
    std::ifstream file(std::string(KRONOBAL_SOURCE_DIR) + "/scripts/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    const record::KeyScript parsed = record::parse_key_script(text.str());
    EXPECT_TRUE(file) << name;
    EXPECT_EQ(parsed.error, "") << name;
    return parsed.keys;
}

// What the world looked like each time the game waited for a key.
struct Moment {
    int keys_pressed;
    RoomId room;
    std::int16_t ford_state;
    std::int16_t won;
    bool end_carried;
    std::string screen;
};

struct Playthrough {
    int status = 0;
    int keys_pressed = 0;
    std::vector<Moment> moments;
    std::string faults;  // world faults, each with the number of keys pressed before it
};

bool carried(ObjectId object) {
    for (ObjectId o : inventory.slots)
        if (o == object) return true;
    return false;
}

// Objects enter the world once: one that has been used up or lost must never come back.
struct ObjectHistory {
    std::string check() {
        std::array<bool, OBJECT_COUNT> present{};
        const auto mark = [&present](ObjectId o) {
            if (o > NOTHING && o < OBJECT_COUNT) present[o] = true;  // world_faults reports the rest
        };
        for (ObjectId o : inventory.slots) mark(o);
        for (const Room& room : room_table)
            for (ObjectId o : room.items.slots) mark(o);
        std::string faults;
        for (ObjectId o = 1; o < OBJECT_COUNT; ++o) {
            if (present[o] && seen_[o] == gone) faults += "object " + std::to_string(o) + " came back\n";
            if (present[o])
                seen_[o] = in_world;
            else if (seen_[o] == in_world)
                seen_[o] = gone;
        }
        return faults;
    }

    enum Seen { never, in_world, gone };
    std::array<Seen, OBJECT_COUNT> seen_{};
};

// `patience_ms`: how long the title and the credits fly before a waiting key is pressed.
Playthrough play(const std::string& script_name, int patience_ms = 0) {
    harness::new_game();
    Playthrough out;
    ObjectHistory history;
    std::vector<pc::KeyCode> keys = script_keys(script_name);
    script::ScriptHost host({std::move(keys), harness::FIXED_TIME, patience_ms, true},
                            [&](const script::Snapshot& shot) {
                                const std::string faults = harness::world_faults() + history.check();
                                if (!faults.empty())
                                    out.faults += "after key " + std::to_string(shot.keys_pressed) + ":\n" + faults;
                                out.moments.push_back({shot.keys_pressed, current_room, room_table[FORD].state,
                                                       game_won, carried(THE_END), harness::text(shot.screen)});
                            });
    out.status = script::run_scripted(host, [] { return run_game(); });
    out.keys_pressed = host.keys_pressed();
    return out;
}

TEST(Walkthrough, PlaysFromTheFirstTurnToTheWinWithTheWorldWholeAfterEveryKey) {
    const std::vector<pc::KeyCode> keys = script_keys("walkthrough.keys");
    // Through a few rounds of the title, and a whole round of the credits after the win.
    const Playthrough game = play("walkthrough.keys", 120000);
    EXPECT_EQ(game.faults, "");
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(game.keys_pressed, static_cast<int>(keys.size())) << "the game ended before the script did";
    ASSERT_GE(game.moments.size(), 3u);

    // The game is won by the use command at the west wall: at the wait for its final key
    // the end is carried and game_won set, at the wait for the choice before it not yet.
    std::size_t win = 0;
    while (win < game.moments.size() && game.moments[win].won == 0) ++win;
    ASSERT_LT(win, game.moments.size()) << "never won";
    ASSERT_GT(win, 0u);
    const Moment& won = game.moments[win];
    EXPECT_EQ(won.room, WEST_WALL);
    EXPECT_TRUE(won.end_carried);
    EXPECT_NE(won.screen.find("Použil jsi tuto věc: Konec"), std::string::npos) << won.screen;
    EXPECT_NE(game.moments[win - 1].screen.find("Kterou věc chceš použít?"), std::string::npos);
    // That command's key ends the turn loop: no turn screen, known by its menu line, after it.
    const std::string menu_line = "VEzmi   Prozkoumej";
    EXPECT_NE(game.moments[1].screen.find(menu_line), std::string::npos) << "the first turn shows it";
    for (std::size_t later = win + 1; later < game.moments.size(); ++later)
        EXPECT_EQ(game.moments[later].screen.find(menu_line), std::string::npos) << "after key " << later;
    EXPECT_EQ(game_won, 1);
}

TEST(Walkthrough, TheTrapsScriptFallsIntoEveryTrapAndGetsOutOfEach) {
    const std::vector<pc::KeyCode> keys = script_keys("traps.keys");
    const Playthrough game = play("traps.keys");
    EXPECT_EQ(game.faults, "");
    EXPECT_EQ(game.status, 0) << "it ends by quitting";
    EXPECT_EQ(game.keys_pressed, static_cast<int>(keys.size()));
    EXPECT_EQ(game_won, 0);

    // Every change of place or of the crocodile's mood, in order.
    std::vector<std::string> events;
    RoomId room = ARRIVAL;
    std::int16_t ford = 0;
    for (const Moment& m : game.moments) {
        if (m.ford_state != ford) events.push_back(m.ford_state == 2 ? "swallowed" : "thrown out");
        if (m.room != room) {
            for (RoomId trap : {MEADOW, ROCK_TOP, ROBBERS_DEN}) {
                if (m.room == trap) events.push_back("into " + std::to_string(trap));
                if (room == trap) events.push_back("out of " + std::to_string(trap));
            }
        }
        room = m.room;
        ford = m.ford_state;
    }
    const std::vector<std::string> expected = {"into 2",     "out of 2",  "into 22",    "out of 22", "swallowed",
                                               "thrown out", "swallowed", "thrown out", "into 11",   "out of 11"};
    EXPECT_EQ(events, expected);
}

}  // namespace
