// The four object commands of the turn loop: take (E), put down (O), what you carry (C)
// and examine (P), with the lettered menu and the choice rule that the use command shares.
// Each command clears the screen, shows its result and returns only after one final key.
#pragma once

#include <span>

#include "model/world_model.h"

namespace kronobal {

// Moves one object of the location to the end of the inventory.
void take_item(RoomId room);
// Moves one carried object to the end of the location's list.
void drop_item(RoomId room);
// Lists the carried objects; no choice.
void show_inventory();
// Shows the description of one carried object.
void examine_item();

// One line "[letter].....name" in list_colors per object of `slots`, up to the terminator,
// each line opening with a line break. Returns how many lines it listed.
int show_lettered_menu(std::span<const ObjectId> slots);

// Prints `question` (a narrative text), the lettered menu of `slots` and reads the choice
// among the first `entries`; a key that chooses nothing prints `nothing_chosen` and gives
// NOTHING.
ObjectId ask_for_object(const pc::Text& question, std::span<const ObjectId> slots, int entries,
                        const pc::Text& nothing_chosen);

// Reads one key and returns the object its letter stands for among the first `entries`
// slots, or NOTHING when the key chooses none. Only the key's character counts, a-z as A-Z.
ObjectId read_choice(std::span<const ObjectId> slots, int entries);

}  // namespace kronobal
