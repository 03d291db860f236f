#include "model/world_model.h"

#include <bit>

namespace kronobal {

const std::array<DirectionInfo, 7> direction_table = {{
    {0},
    {EXIT_NORTH},
    {EXIT_SOUTH},
    {EXIT_EAST},
    {EXIT_WEST},
    {EXIT_UP},
    {EXIT_DOWN},
}};

Inventory inventory{};
RoomId current_room = 0;
std::int16_t game_won = 0;

namespace {

// The slot of an exit bit: how many set bits of the mask lie below it.
int slot_of(std::int16_t mask, std::int16_t bit) { return std::popcount(static_cast<unsigned>(mask & (bit - 1))); }

}  // namespace

void set_exits(Room& room, std::initializer_list<Exit> exits, int cleared_after) {
    room.exit_mask = 0;
    for (const Exit& exit : exits) room.exit_mask |= direction_table[exit.direction].exit_bit;
    for (const Exit& exit : exits)
        room.exit_targets[slot_of(room.exit_mask, direction_table[exit.direction].exit_bit)] = exit.target;
    const int used = std::popcount(static_cast<unsigned>(room.exit_mask));
    for (int slot = used; slot < used + cleared_after; ++slot) room.exit_targets[slot] = 0;
}

RoomId exit_target(const Room& room, Direction direction) {
    return room.exit_targets[slot_of(room.exit_mask, direction_table[direction].exit_bit)];
}

}  // namespace kronobal
