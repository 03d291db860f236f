// What using an object does where the player stands: the puzzles of the game. The use
// command calls these after it has printed the line naming the object and before it waits
// for the final key; an effect only prints (in narrative_colors) and changes the world, it
// never clears the screen or waits.
#pragma once

#include "model/world_model.h"

namespace kronobal {

// Digs in `room`: finds the button, the snack, the computer, the rope, the iron key and
// the chest where they wait, while the room has space; otherwise a joke line.
void use_shovel(RoomId room);

// One effect for all three keys; `key` is GOLD_KEY, SILVER_KEY or IRON_KEY. A key that
// opens its lock is used up; anywhere else it stays and a failure line names it.
void use_key(RoomId room, ObjectId key);

// Wins the game in the west wall; anywhere else the end object is lost for good.
void use_end(RoomId room);

void use_rope(RoomId room);
void use_matches(RoomId room);
void use_cigarettes(RoomId room);
// The snack is used up wherever it is used.
void use_snack(RoomId room);
// Leaves the meadow, the rock top and the crocodile's belly; may write current_room.
void use_button(RoomId room);

}  // namespace kronobal
