#include "game/movement.h"

#include "world/rooms.h"

namespace kronobal {

RoomId move_player(RoomId room, Direction direction) {
    Room& here = room_table[room];
    if ((here.exit_mask & direction_table[direction].exit_bit) == 0) return room;

    // Walking north across the ford while the crocodile lives ends in its mouth: no way
    // out, and the first two slots are cleared with the exits.
    if (room == FORD && direction == DIR_NORTH && here.state == 0) {
        here.state = 2;
        set_exits(here, {}, 2);
        return room;
    }
    return exit_target(here, direction);
}

}  // namespace kronobal
