// Backspace at a turn screen takes back the last turn: the world, the inventory, the place
// and the random generator as at the turn screen before, which is shown again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/turn_history.h"
#include "game/turn_loop.h"
#include "model/world_model.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_invariants.h"
#include "tests/support/world_setup.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

// The world a turn can change, for comparing it at two moments. (A game played anew powers
// the PC on anew, and its random generator with it.)
struct World {
    std::array<Room, ROOM_TABLE_SIZE> rooms = room_table;
    Inventory carried = inventory;
    RoomId place = current_room;
    bool operator==(const World&) const = default;
};

bool is_turn_screen(const harness::Screen& screen) { return harness::row(screen.screen, 25).starts_with("VEzmi"); }

std::vector<std::string> turn_screens(const harness::Played& played) {
    std::vector<std::string> turns;
    for (const harness::Screen& wait : played.waits)
        if (is_turn_screen(wait)) turns.push_back(harness::text(wait.screen));
    return turns;
}

std::vector<std::string> texts(const std::vector<harness::Screen>& screens) {
    std::vector<std::string> out;
    for (const harness::Screen& screen : screens) out.push_back(harness::text(screen.screen));
    return out;
}

TEST(TakeBack, EachDeadEndWalkedIntoShowsTheTurnBeforeIt) {
    const struct {
        const char* name;
        const char* way_in;  // from the landing place; the last key walks in
        RoomId trap;
        RoomId before;
    } dead_ends[] = {
        {"the meadow", "v", MEADOW, ARRIVAL},
        {"the rock top", "j n", ROCK_TOP, ROCK_FOOT},
        {"the robbers' den", "s s z z j", ROBBERS_DEN, RIVERBANK_WEST},
        {"north at the ford", "s s z s", FORD, FORD},
    };
    for (const auto& dead_end : dead_ends) {
        SCOPED_TRACE(dead_end.name);
        harness::new_game();
        const harness::Played played = harness::play_game(std::string("<Enter> ") + dead_end.way_in + " <Backspace>");
        // The turn screens end with the one before the dead end, the dead end, and the one
        // Backspace showed, where the keys ran out.
        const std::vector<std::string> turns = turn_screens(played);
        ASSERT_GE(turns.size(), 3u);
        const std::string& before = turns[turns.size() - 3];
        EXPECT_NE(turns[turns.size() - 2], before) << "walking in changed the screen";
        EXPECT_EQ(turns.back(), before);
        EXPECT_EQ(current_room, dead_end.before);
        EXPECT_EQ(room_table, initial_room_table) << "the ford's trap is set again, its exits open";
        EXPECT_EQ(harness::world_faults(), "");
    }
}

TEST(TakeBack, AnObjectTakenDroppedOrUsedUpIsWhereItWasBeforeTheTurn) {
    const struct {
        const char* what;
        RoomId room;
        std::initializer_list<ObjectId> carried;
        const char* keys;
    } cases[] = {
        {"the cigarettes taken", ARRIVAL, {}, "E A <Enter>"},
        {"the watch dropped", FORK, {SHOVEL, WATCH}, "O B <Enter>"},
        {"the snack eaten away from the ford", FORK, {SNACK}, "U A <Enter>"},
        {"the snack fed to the crocodile", FORD, {WATCH, SNACK}, "U B <Enter>"},
        {"the iron key turned in the gate", GATE, {IRON_KEY}, "U A <Enter>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto set_up = [&c] {
            harness::new_game();
            current_room = c.room;
            harness::carry(c.carried);
        };
        set_up();
        const World before;
        harness::play_turns(c.keys);
        EXPECT_FALSE(World{} == before) << "the turn changed the world";
        set_up();
        const harness::Played played = harness::play_turns(std::string(c.keys) + " <Backspace>");
        EXPECT_TRUE(World{} == before) << harness::changed_rooms(before.rooms);
        const std::vector<std::string> turns = turn_screens(played);
        ASSERT_EQ(turns.size(), 3u);
        EXPECT_EQ(turns[2], turns[0]);
    }
}

TEST(TakeBack, ADigTakenBackDigsUpTheSameAgain) {
    const struct {
        const char* where;
        RoomId room;
    } places[] = {
        {"the landing place, a random line each time", ARRIVAL},
        {"the potato field: the snack, the computer, the half-heads", POTATO_FIELD},
        {"the deep forest: the button, then random lines", DEEP_FOREST},
    };
    const std::string three_digs = "U A <Enter> U A <Enter> U A <Enter> ";
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        harness::new_game();
        current_room = place.room;
        harness::carry({SHOVEL});
        const harness::Played played =
            harness::play_turns(three_digs + "<Backspace> <Backspace> <Backspace> " + three_digs);
        std::vector<std::string> dug;
        for (const harness::Screen& wait : played.waits)
            if (harness::text(wait.screen).find("Použil jsi tuto věc") != std::string::npos)
                dug.push_back(harness::text(wait.screen));
        ASSERT_EQ(dug.size(), 6u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dug[i + 3], dug[i]) << "dig " << i + 1;
        EXPECT_EQ(harness::world_faults(), "");
    }
}

// Taking, a walk, digging twice, a key that means nothing, the inventory, the boss key, a
// quit answered no and two more walks: each a turn, with its menu and its closing key.
const std::string PATH = "E A <Enter>  z  E A <Enter>  U B <Enter>  U B <Enter>  x  C <Enter>  A  k n  v  s ";
constexpr int PATH_TURNS = 11;

TEST(TakeBack, BackspacesGoBackTurnByTurnToTheFirstAndNoFurther) {
    harness::new_game();
    std::string backspaces;
    for (int i = 0; i <= PATH_TURNS; ++i) backspaces += "<Backspace> ";
    const harness::Played played = harness::play_game("<Enter> " + PATH + backspaces + PATH);
    const std::vector<std::string> turns = turn_screens(played);
    // The path's turn screens, those going back, then the path played once more.
    ASSERT_EQ(turns.size(), static_cast<std::size_t>(3 * PATH_TURNS + 2));
    for (int back = 1; back <= PATH_TURNS; ++back)
        EXPECT_EQ(turns[PATH_TURNS + back], turns[PATH_TURNS - back]) << "after " << back << " Backspaces";
    EXPECT_EQ(turns[2 * PATH_TURNS + 1], turns[0]) << "one more at the first turn changes nothing";
    // From the first turn the same keys give every screen again, the random lines of the
    // digs included: the generator is where it was at the first turn.
    // The screens: the intro, the first turn, the path's, one per Backspace, the path's again.
    const std::vector<std::string> all = texts(played.waits);
    const std::size_t twice = all.size() - 2 - (PATH_TURNS + 1);
    ASSERT_EQ(twice % 2, 0u);
    const long path = static_cast<long>(twice / 2);
    const std::vector<std::string> once(all.begin() + 2, all.begin() + 2 + path);
    const std::vector<std::string> again(all.end() - path, all.end());
    EXPECT_EQ(again, once);
    EXPECT_EQ(harness::world_faults(), "");
}

TEST(TakeBack, AtTheFirstTurnBackspaceChangesNothing) {
    harness::new_game();
    const harness::Played played = harness::play_game("<Enter> <Backspace> <Backspace> E A <Enter> <Backspace>");
    const std::vector<std::string> turns = turn_screens(played);
    ASSERT_EQ(turns.size(), 5u);
    EXPECT_EQ(turns[1], turns[0]);
    EXPECT_EQ(turns[2], turns[0]);
    EXPECT_NE(turns[3], turns[0]);
    EXPECT_EQ(turns[4], turns[0]);
    EXPECT_EQ(room_table, initial_room_table);
    EXPECT_EQ(inventory, Inventory{});
}

TEST(TakeBack, AwayFromATurnScreenBackspaceIsTheKeyItAlwaysWas) {
    // Each with Backspace and with Tab, another key that types no letter: the same game.
    const struct {
        const char* where;
        const char* before;
        const char* after;
    } places[] = {
        {"the intro", "", " E A <Enter>"},
        {"the take menu", "<Enter> E ", " C x"},
        {"the drop menu", "<Enter> E A <Enter> O ", " C x"},
        {"the inventory", "<Enter> E A <Enter> C ", " C x"},
        {"the use command's closing key", "<Enter> E A <Enter> U A ", " x"},
        {"the quit question", "<Enter> z k ", " x"},
        {"the boss key's failed shell", "<Enter> A <shell=failed> ", " C x"},
        {"the winning text and the credits", "<Enter> α ", " <Backspace>"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        harness::new_game();
        const harness::Played with_backspace =
            harness::play_game(std::string(place.before) + "<Backspace>" + place.after);
        const World after_backspace;
        harness::new_game();
        const harness::Played with_tab = harness::play_game(std::string(place.before) + "<Tab>" + place.after);
        EXPECT_EQ(texts(with_backspace.waits), texts(with_tab.waits));
        EXPECT_EQ(with_backspace.status, with_tab.status);
        EXPECT_TRUE(World{} == after_backspace);
    }
}

TEST(TakeBack, ABackspaceInAMenuLeavesTheTurnWholeForTheNextOne) {
    // The inventory's closing key, then the inventory's turn, then the take.
    harness::new_game();
    const harness::Played played = harness::play_game("<Enter> E A <Enter> C <Backspace> <Backspace> <Backspace>");
    const std::vector<std::string> turns = turn_screens(played);
    ASSERT_EQ(turns.size(), 5u);
    EXPECT_NE(turns[1], turns[0]);
    EXPECT_EQ(turns[2], turns[1]) << "the inventory changed nothing";
    EXPECT_EQ(turns[3], turns[1]) << "its Backspace took back the inventory, not the take";
    EXPECT_EQ(turns[4], turns[0]);
    EXPECT_EQ(room_table, initial_room_table);
}

// Walks between two places, drawing random numbers and moving objects now and then, for
// longer than the ring holds.
TEST(TurnHistory, AGameLongerThanItsRingStillGoesBackToItsFirstTurn) {
    harness::new_game();
    pc::restore_random_generator(12345);
    forget_turns();
    const World first;
    const std::uint32_t first_random = pc::random_generator_state();
    constexpr int TURNS = 50000;
    struct Seen {
        Inventory carried = inventory;
        RoomId place = current_room;
        std::uint32_t random = pc::random_generator_state();
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen(TURNS);
    for (int turn = 0; turn < TURNS; ++turn) {
        note_turn_screen();
        seen[turn] = Seen{};
        current_room = current_room == ARRIVAL ? FORK : ARRIVAL;
        if (turn % 3 == 0) pc::next_random();
        if (turn % 50 == 0 && inventory.slots[0] == NOTHING)
            harness::carry({WATCH});
        else if (turn % 50 == 0)
            harness::carry({});
        keep_turn();
    }
    const TurnHistoryUse use = turn_history_use();
    EXPECT_LE(use.entries, TURN_HISTORY_ENTRIES);
    EXPECT_GT(use.merged_turns, 0) << "a walk takes two entries: 50000 walks are more than the ring holds";
    EXPECT_EQ(use.turns + use.merged_turns, TURNS);
    // The newest turns go back one by one, each to the world its turn screen showed.
    int taken_back = 0;
    for (; taken_back < 1000; ++taken_back) {
        note_turn_screen();
        ASSERT_TRUE(take_back_turn());
        ASSERT_TRUE(Seen{} == seen[TURNS - 1 - taken_back]) << "turn " << TURNS - 1 - taken_back;
    }
    while (take_back_turn()) ++taken_back;
    EXPECT_TRUE(World{} == first) << "the first turn";
    EXPECT_EQ(pc::random_generator_state(), first_random);
    EXPECT_LT(taken_back, TURNS);
    EXPECT_EQ(turn_history_use().entries, 0u);
    EXPECT_FALSE(take_back_turn());
    EXPECT_TRUE(World{} == first);
}

}  // namespace
