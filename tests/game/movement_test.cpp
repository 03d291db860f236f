#include "game/movement.h"

#include <gtest/gtest.h>

#include "tests/support/game_harness.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

struct Move {
    RoomId from;
    Direction direction;
    RoomId to;
};

TEST(Movement, FollowsTheCompactExitSlotsOfEveryOpenExit) {
    // Every open exit of the map at start but the ford's north, which is the trap.
    const Move moves[] = {
        {ARRIVAL, DIR_NORTH, FORK},
        {ARRIVAL, DIR_SOUTH, ROCK_FOOT},
        {ARRIVAL, DIR_EAST, MEADOW},
        {ARRIVAL, DIR_WEST, DEEP_FOREST},
        {ROCK_FOOT, DIR_NORTH, ARRIVAL},
        {ROCK_FOOT, DIR_UP, ROCK_TOP},  // up is the second set bit
        {DEEP_FOREST, DIR_EAST, ARRIVAL},
        {FORK, DIR_NORTH, RIVERBANK_EAST},
        {FORK, DIR_SOUTH, ARRIVAL},
        {FORK, DIR_EAST, POTATO_FIELD},
        {POTATO_FIELD, DIR_NORTH, WOODPILE},
        {POTATO_FIELD, DIR_WEST, FORK},
        {WOODPILE, DIR_SOUTH, POTATO_FIELD},
        {WOODPILE, DIR_WEST, RIVERBANK_EAST},
        {RIVERBANK_EAST, DIR_SOUTH, FORK},
        {RIVERBANK_EAST, DIR_EAST, WOODPILE},
        {RIVERBANK_EAST, DIR_WEST, FORD},
        {FORD, DIR_EAST, RIVERBANK_EAST},
        {FORD, DIR_WEST, RIVERBANK_WEST},
        {RIVERBANK_WEST, DIR_SOUTH, ROBBERS_DEN},
        {RIVERBANK_WEST, DIR_EAST, FORD},
        {RIVERBANK_WEST, DIR_WEST, PATH_END},
        {PATH_END, DIR_EAST, RIVERBANK_WEST},
        {GATE, DIR_SOUTH, FORD},
        {GATE, DIR_WEST, RIVER_PATH},
        {RIVER_PATH, DIR_EAST, GATE},
        {RIVER_PATH, DIR_WEST, BIG_TREE},
        {BIG_TREE, DIR_EAST, RIVER_PATH},
        {SOUTH_CROSSROADS, DIR_NORTH, FORTRESS_HEART},
        {SOUTH_CROSSROADS, DIR_EAST, EAST_WALL},
        {SOUTH_CROSSROADS, DIR_WEST, GATE},
        {EAST_WALL, DIR_WEST, SOUTH_CROSSROADS},
        {CHEST_SITE, DIR_WEST, FORTRESS_HEART},
        {FORTRESS_HEART, DIR_NORTH, GOLDEN_DOOR},
        {FORTRESS_HEART, DIR_SOUTH, SOUTH_CROSSROADS},
        {FORTRESS_HEART, DIR_EAST, CHEST_SITE},
        {FORTRESS_HEART, DIR_WEST, WEST_WALL},
        {WEST_WALL, DIR_EAST, FORTRESS_HEART},
        {GOLDEN_DOOR, DIR_SOUTH, FORTRESS_HEART},
        {TREETOP, DIR_DOWN, BIG_TREE},
    };
    for (const Move& move : moves) {
        harness::new_game();
        EXPECT_EQ(move_player(move.from, move.direction), move.to)
            << "from " << move.from << " direction " << move.direction;
        EXPECT_EQ(room_table, initial_room_table) << "walking changed the map";
    }
}

TEST(Movement, AClosedDirectionKeepsThePlayerInPlaceAndChangesNothing) {
    for (RoomId room = 0; room < LOCATION_COUNT; ++room) {
        for (int d = DIR_NORTH; d <= DIR_DOWN; ++d) {
            harness::new_game();
            const auto direction = static_cast<Direction>(d);
            if (room_table[room].exit_mask & direction_table[direction].exit_bit) continue;
            EXPECT_EQ(move_player(room, direction), room) << "room " << room << " direction " << d;
            EXPECT_EQ(room_table, initial_room_table);
        }
    }
}

TEST(Movement, ARoomWithoutExitsIgnoresWhateverItsTargetSlotsHold) {
    room_table[MEADOW].exit_targets = {1, 2, 3, 4, 5, 6};
    for (int d = DIR_NORTH; d <= DIR_DOWN; ++d) EXPECT_EQ(move_player(MEADOW, static_cast<Direction>(d)), MEADOW);
}

TEST(FordTrap, NorthWhileTheCrocodileLivesSwallowsThePlayerAndClosesEveryWay) {
    EXPECT_EQ(move_player(FORD, DIR_NORTH), FORD);
    EXPECT_EQ(room_table[FORD].state, 2);
    EXPECT_EQ(room_table[FORD].exit_mask, 0);
    EXPECT_EQ(room_table[FORD].exit_targets[0], 0);
    EXPECT_EQ(room_table[FORD].exit_targets[1], 0);
    for (int d = DIR_NORTH; d <= DIR_DOWN; ++d) EXPECT_EQ(move_player(FORD, static_cast<Direction>(d)), FORD);
    EXPECT_EQ(room_table[FORD].state, 2);
}

TEST(FordTrap, OnceTheCrocodileIsDeadNorthLeadsToTheGate) {
    room_table[FORD].state = 1;
    const Room before = room_table[FORD];
    EXPECT_EQ(move_player(FORD, DIR_NORTH), GATE);
    EXPECT_EQ(room_table[FORD].state, before.state);
    EXPECT_EQ(room_table[FORD].exit_mask, before.exit_mask);
    EXPECT_EQ(room_table[FORD].exit_targets, before.exit_targets);
}

}  // namespace
