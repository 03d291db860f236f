#include "game/turn_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/machine.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_invariants.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

std::string golden_name(RoomId room, int state) {
    std::string name = "turn_room_" + std::string(room < 10 ? "0" : "") + std::to_string(room);
    return state == 0 ? name : name + "_state_" + std::to_string(state);
}

// The room the player stood in at each key wait, from the number line of its description
// (or, after the first visit, from the world itself: the screen only shows numbers in state 0).
struct Visit {
    RoomId room;
    int state;
};

// Walks with letters and arrows, checking the turn screen of each room on its first visit.
void walk(const std::string& keys, const std::vector<Visit>& visits) {
    harness::new_game();
    std::vector<Visit> seen;
    const harness::Played played = harness::play_game(keys);
    EXPECT_EQ(played.status, 2);  // the walk ends with the game waiting for the next key
    ASSERT_EQ(played.waits.size(), visits.size() + 1) << "one wait for the intro, then one per turn";
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const harness::Screen& screen = played.waits[i + 1];
        SCOPED_TRACE("turn " + std::to_string(i + 1) + " in room " + std::to_string(visits[i].room));
        if (visits[i].state == 0) {
            // The description's first line is the room's number; it stands 5 rows above the
            // objects heading, whose row depends on the description's length.
            bool found = false;
            for (int row = 1; row <= 25 && !found; ++row) {
                const std::string line = harness::row(screen.screen, row);
                found = line == std::to_string(visits[i].room) || (visits[i].room == POTATO_FIELD && line == "5/1");
            }
            EXPECT_TRUE(found) << harness::text(screen.screen);
        }
        bool first = true;
        for (const Visit& v : seen) first = first && !(v.room == visits[i].room && v.state == visits[i].state);
        if (first) harness::expect_golden(golden_name(visits[i].room, visits[i].state), screen);
        seen.push_back(visits[i]);
    }
    EXPECT_EQ(harness::world_faults(), "");
}

TEST(Walking, ReachesEveryRoomThisSideOfTheRiverWithLettersAndArrows) {
    walk("<Enter> z v s <Right> s z <Left> z z v <Down>", {{ARRIVAL, 0},
                                                           {DEEP_FOREST, 0},
                                                           {ARRIVAL, 0},
                                                           {FORK, 0},
                                                           {POTATO_FIELD, 0},
                                                           {WOODPILE, 0},
                                                           {RIVERBANK_EAST, 0},
                                                           {FORD, 0},
                                                           {RIVERBANK_WEST, 0},
                                                           {PATH_END, 0},
                                                           {RIVERBANK_WEST, 0},
                                                           {ROBBERS_DEN, 0}});
    EXPECT_EQ(current_room, ROBBERS_DEN);
}

TEST(Walking, UpFromTheRockFootAndEastFromTheLandingPlaceLeadIntoDeadEnds) {
    walk("<Enter> j n", {{ARRIVAL, 0}, {ROCK_FOOT, 0}, {ROCK_TOP, 0}});
    walk("<Enter> v", {{ARRIVAL, 0}, {MEADOW, 0}});
}

TEST(Walking, LowerAndUpperCaseLettersAndArrowsWalkAlike) {
    walk("<Enter> S J <Up> <Down> s j",
         {{ARRIVAL, 0}, {FORK, 0}, {ARRIVAL, 0}, {FORK, 0}, {ARRIVAL, 0}, {FORK, 0}, {ARRIVAL, 0}});
}

TEST(DeadEnds, TheMeadowTheRockTopAndTheRobbersDenKeepThePlayerForGood) {
    struct DeadEnd {
        const char* keys;  // into the dead end, then every way out tried
        RoomId room;
    };
    const DeadEnd dead_ends[] = {
        {"<Enter> v   s j v z n d <Up> <Down> <Left> <Right>", MEADOW},
        {"<Enter> j n   s j v z n d <Up> <Down> <Left> <Right>", ROCK_TOP},
        {"<Enter> s s z z j   s j v z n d <Up> <Down> <Left> <Right>", ROBBERS_DEN},
    };
    for (const DeadEnd& dead_end : dead_ends) {
        SCOPED_TRACE(dead_end.keys);
        harness::new_game();
        const harness::Played played = harness::play_game(dead_end.keys);
        EXPECT_EQ(current_room, dead_end.room);
        EXPECT_EQ(room_table[dead_end.room].exit_mask, 0);
        // Every key after arriving only redrew the same screen.
        const std::string trapped = harness::text(played.final_screen.screen);
        EXPECT_NE(trapped.find("Můžeš jít na:\n\n\n\nV"), std::string::npos) << trapped;
        for (std::size_t i = played.waits.size() - 10; i < played.waits.size(); ++i)
            EXPECT_EQ(harness::text(played.waits[i].screen), trapped);
    }
}

TEST(FordTrap, NorthAcrossTheFordWalksIntoTheCrocodile) {
    walk("<Enter> s s z s  s j v z", {{ARRIVAL, 0},
                                      {FORK, 0},
                                      {RIVERBANK_EAST, 0},
                                      {FORD, 0},
                                      {FORD, 2},
                                      {FORD, 2},
                                      {FORD, 2},
                                      {FORD, 2},
                                      {FORD, 2}});
    EXPECT_EQ(room_table[FORD].state, 2);
}

// Rooms beyond the river and later states, set directly as the puzzles would leave them.
struct Setting {
    RoomId room;
    std::int16_t state;
    std::int16_t exit_mask;  // -1: as at start
    std::array<RoomId, 6> exit_targets;
};

TEST(TurnScreen, ShowsEveryOtherRoomInEveryStateItCanReach) {
    const Setting settings[] = {
        {DEEP_FOREST, 1, -1, {}},
        {POTATO_FIELD, 1, -1, {}},
        {POTATO_FIELD, 2, -1, {}},
        {WOODPILE, 1, -1, {}},
        {RIVERBANK_EAST, 1, -1, {}},
        {FORD, 1, -1, {}},
        {PATH_END, 1, -1, {}},
        {ROBBERS_DEN, 1, 1, {RIVERBANK_WEST, 0}},
        {GATE, 0, -1, {}},
        {GATE, 1, 14, {FORD, SOUTH_CROSSROADS, RIVER_PATH}},
        {RIVER_PATH, 0, -1, {}},
        {BIG_TREE, 0, -1, {}},
        {SOUTH_CROSSROADS, 0, -1, {}},
        {EAST_WALL, 0, -1, {}},
        {CHEST_SITE, 0, -1, {}},
        {CHEST_SITE, 1, -1, {}},
        {CHEST_SITE, 2, -1, {}},
        {FORTRESS_HEART, 0, -1, {}},
        {WEST_WALL, 0, -1, {}},
        {GOLDEN_DOOR, 0, -1, {}},
        {GOLDEN_DOOR, 1, -1, {}},
        {TREETOP, 0, -1, {}},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(golden_name(setting.room, setting.state));
        harness::new_game();
        current_room = setting.room;
        room_table[setting.room].state = setting.state;
        if (setting.exit_mask >= 0) {
            room_table[setting.room].exit_mask = setting.exit_mask;
            room_table[setting.room].exit_targets = setting.exit_targets;
        }
        const harness::Played played = harness::play_turns("");
        harness::expect_golden(golden_name(setting.room, setting.state), played.final_screen);
    }
}

TEST(TurnScreen, TheBigTreeWithTheRopeHungShowsTheWayUp) {
    current_room = BIG_TREE;
    room_table[BIG_TREE].exit_mask = 20;
    room_table[BIG_TREE].exit_targets = {RIVER_PATH, TREETOP};
    const harness::Played played = harness::play_turns("n");
    harness::expect_golden("turn_room_14_rope_hung", played.waits[0]);
    EXPECT_EQ(current_room, TREETOP);
}

TEST(TurnScreen, AKeyThatMeansNothingOnlyRedrawsTheScreen) {
    const harness::Played played = harness::play_turns("x 7 <F1> <Alt-S> <Ctrl-S> <0x1FFF> <Space>");
    ASSERT_EQ(played.waits.size(), 8u);  // and the eighth finds the keys run out
    for (const harness::Screen& wait : played.waits)
        EXPECT_EQ(harness::text(wait.screen), harness::text(played.waits[0].screen));
    EXPECT_EQ(current_room, ARRIVAL);
    EXPECT_EQ(room_table, initial_room_table);
}

TEST(QuitQuestion, IsAskedForKAndEscAndOnlyAEndsTheGame) {
    struct Case {
        const char* keys;
        int status;  // 0: the game ended; 2: it went on and waits for the next key
    };
    const Case cases[] = {
        {"<Enter> K a", 0}, {"<Enter> k A", 0},     {"<Enter> <Esc> a", 0},   {"<Enter> K n", 2},
        {"<Enter> k N", 2}, {"<Enter> K <Esc>", 2}, {"<Enter> K <Enter>", 2}, {"<Enter> K <Alt-A>", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        harness::new_game();
        const harness::Played played = harness::play_game(c.keys);
        EXPECT_EQ(played.status, c.status);
        EXPECT_EQ(current_room, ARRIVAL);
        EXPECT_EQ(room_table, initial_room_table);
    }
}

TEST(QuitQuestion, LooksLikeThisAndNoMeansTheSameTurnScreenAgain) {
    const harness::Played played = harness::play_game("<Enter> s <Esc> n");
    ASSERT_EQ(played.waits.size(), 5u);
    harness::expect_golden("quit_question", played.waits[3]);
    EXPECT_EQ(harness::text(played.waits[4].screen), harness::text(played.waits[2].screen));
    EXPECT_EQ(current_room, FORK);
}

TEST(Winning, TheAlphaKeyEndsTheGameAtOnceWithoutTheQuestion) {
    // Then one key for the winning text and one, waiting at once, that skips the credits.
    const harness::Played played = harness::play_game("<Enter> s α <Enter> <Space>");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.keys_pressed, 6);
    EXPECT_NE(harness::text(played.waits.back().screen).find("Kronobal II"), std::string::npos)
        << "the winning text waits for its key";
    EXPECT_EQ(game_won, 1);
    EXPECT_EQ(harness::text(played.final_screen.screen), std::string(25, '\n'));
    EXPECT_NE(played.final_screen.screen.cursor_type, pc::CURSOR_HIDDEN);
}

// A host keeps the game while it is at its turns: where the keys run out, or after the game
// ended, whether it is.
TEST(PlayingTurns, HoldsFromTheFirstTurnScreenUntilTheWinOrTheConfirmedQuit) {
    const struct {
        const char* keys;  // after the title's key
        int status;        // 2: the keys ran out with the game waiting
        bool playing;
    } cases[] = {
        {"", 2, false},                          // at the intro
        {"<Enter>", 2, true},                    // the first turn screen
        {"<Enter> s e", 2, true},                // a command's answer
        {"<Enter> k", 2, true},                  // the quit question
        {"<Enter> k n", 2, true},                // answered no: the turn again
        {"<Enter> k a", 0, false},               // quit
        {"<Enter> α", 2, false},                 // won: at the winning text
        {"<Enter> α <Enter> <Space>", 0, false}  // won, the credits over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        start_over();
        const harness::Played played = harness::play_game(c.keys);
        EXPECT_EQ(played.status, c.status);
        EXPECT_EQ(playing_turns(), c.playing);
    }
    start_over();
    EXPECT_FALSE(playing_turns()) << "a new game starts at its title";
}

TEST(StartUp, SeedsTheGeneratorFromTheLow16BitsOfTheClockAndHidesTheCursor) {
    pc::seed_random(0x5678);
    const int first_value_of_the_seed = pc::next_random();

    harness::new_game();
    harness::Options options;
    options.start_time = 0x12345678;
    const harness::Played played = harness::play_game("<Enter>", options);
    ASSERT_EQ(played.waits.size(), 2u);
    EXPECT_EQ(played.waits[0].screen.cursor_type, pc::CURSOR_HIDDEN);
    EXPECT_EQ(played.waits[1].screen.cursor_type, pc::CURSOR_HIDDEN);
    // Nothing has drawn from the generator yet, so its next value is the seed's first.
    EXPECT_EQ(pc::next_random(), first_value_of_the_seed);
}

}  // namespace
