#include "game/movement.h"

#include <bit>

#include "world/rooms.h"

namespace kronobal {

RoomId move_player(RoomId room, Direction direction) {
    Room& here = room_table[room];
    const int bit = direction_table[direction].exit_bit;
    if ((here.exit_mask & bit) == 0) return room;

    // Walking north across the ford while the crocodile lives ends in its mouth.
    if (room == FORD && direction == DIR_NORTH && here.state == 0) {
        here.state = 2;
        here.exit_mask = 0;
        here.exit_targets[0] = 0;
        here.exit_targets[1] = 0;
        return room;
    }

    // The targets are compact: the k-th set bit, counting up to this direction's own bit,
    // has its destination in slot k.
    const int slot = std::popcount(static_cast<unsigned>(here.exit_mask & ((bit << 1) - 1)));
    return here.exit_targets[slot - 1];
}

}  // namespace kronobal
