// The 23 locations of the map, by their labels, and the room table.
#pragma once

#include "model/world_model.h"

namespace kronobal {

enum : RoomId {
    ARRIVAL = 0,
    ROCK_FOOT = 1,
    MEADOW = 2,
    DEEP_FOREST = 3,
    FORK = 4,
    POTATO_FIELD = 5,
    WOODPILE = 6,
    RIVERBANK_EAST = 7,
    FORD = 8,
    RIVERBANK_WEST = 9,
    PATH_END = 10,
    ROBBERS_DEN = 11,
    GATE = 12,
    RIVER_PATH = 13,
    BIG_TREE = 14,
    SOUTH_CROSSROADS = 15,
    EAST_WALL = 16,
    CHEST_SITE = 17,
    FORTRESS_HEART = 18,
    WEST_WALL = 19,
    GOLDEN_DOOR = 20,
    TREETOP = 21,
    ROCK_TOP = 22,
};

// The locations as a game starts, and as the game changes them.
extern const std::array<Room, ROOM_TABLE_SIZE> initial_room_table;
extern std::array<Room, ROOM_TABLE_SIZE> room_table;

// Puts every table of the world back as a game starts. The game itself never calls it
// (one run is one game); hosts and tests that play several games in one process do.
void reset_world();

}  // namespace kronobal
