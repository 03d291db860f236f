// The use command (U): the player picks a carried object and its effect acts on the
// location he stands in.
#pragma once

#include "model/world_model.h"

namespace kronobal {

// Lets the player choose a carried object, names it and runs its effect in `room`, then
// waits for one key. It changes nothing itself: whatever changes is the effect's doing,
// and the turn loop sees it only after the final key.
void use_item(RoomId room);

}  // namespace kronobal
