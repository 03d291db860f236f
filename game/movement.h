// Where the player ends up when he walks from a location in a direction.
#pragma once

#include "model/world_model.h"

namespace kronobal {

// Returns the location reached from `room` going `direction` (1-6), or `room` itself when
// that way is closed. Changes the room table only in the ford trap; never current_room.
RoomId move_player(RoomId room, Direction direction);

}  // namespace kronobal
