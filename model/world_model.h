// The whole state of a game and the constant tables every part of it reads. All of it is
// static data, changed in place for the whole run; nothing is allocated.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "pc/edition.h"

namespace kronobal {

using RoomId = std::int16_t;
using ObjectId = std::int16_t;

enum : ObjectId {
    NOTHING = 0,  // no object: the terminator of every item list, never listed
    SHOVEL = 1,
    GOLD_KEY = 2,
    SILVER_KEY = 3,
    IRON_KEY = 4,
    ROPE = 5,
    CIGARETTES = 6,
    MATCHES = 7,
    WATCH = 8,
    COMPUTER = 9,
    SNACK = 10,
    BUTTON = 11,
    THE_END = 12,
};
inline constexpr int OBJECT_COUNT = 13;  // NOTHING included

inline constexpr int INVENTORY_CAPACITY = 12;
inline constexpr int ROOM_ITEM_CAPACITY = 8;

// Objects from the first slot on, in the order they were added; every slot behind the
// last object holds NOTHING, and there is always one slot more than the capacity.
template <int Capacity>
struct ItemList {
    static constexpr int capacity = Capacity;
    std::array<ObjectId, Capacity + 1> slots{};
    bool operator==(const ItemList&) const = default;
};
using Inventory = ItemList<INVENTORY_CAPACITY>;
using RoomItems = ItemList<ROOM_ITEM_CAPACITY>;

// The direction bits of an exit mask.
enum : std::int16_t {
    EXIT_NORTH = 1,
    EXIT_SOUTH = 2,
    EXIT_EAST = 4,
    EXIT_WEST = 8,
    EXIT_UP = 16,
    EXIT_DOWN = 32,
};

struct Room {
    std::int16_t state = 0;                  // selects the description: 0, 1 or 2
    std::array<pc::Text, 3> descriptions{};  // in every edition; empty for unreachable states
    std::int16_t exit_mask = 0;              // direction bits, see direction_table
    std::array<RoomId, 6> exit_targets{};    // one slot per set bit, in bit order
    RoomItems items{};
    bool operator==(const Room&) const = default;
};

inline constexpr int ROOM_TABLE_SIZE = 33;  // locations 0-22; 23-32 stay empty, never reached
inline constexpr int LOCATION_COUNT = 23;

enum Direction : int {
    DIR_NOWHERE = 0,
    DIR_NORTH = 1,
    DIR_SOUTH = 2,
    DIR_EAST = 3,
    DIR_WEST = 4,
    DIR_UP = 5,
    DIR_DOWN = 6,
};

struct DirectionInfo {
    std::int16_t exit_bit;  // 1 << (direction - 1); 0 for DIR_NOWHERE
};
extern const std::array<DirectionInfo, 7> direction_table;

extern Inventory inventory;
extern RoomId current_room;
extern std::int16_t game_won;

// One exit of a location and where it leads.
struct Exit {
    Direction direction;
    RoomId target;
};

// Opens exactly `exits` and no other: the mask gets their bits and their targets go into
// the first slots in bit order, so the slots stay compact. The `cleared_after` slots
// behind them are set to 0; the rest keep whatever they held, as slots past the mask are
// never read.
void set_exits(Room& room, std::initializer_list<Exit> exits, int cleared_after = 0);

// Where the open exit `direction` leads: the slot of its bit among the set bits.
RoomId exit_target(const Room& room, Direction direction);

}  // namespace kronobal
