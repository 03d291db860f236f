// Small worlds for tests: who carries what and what lies where, set directly, so that a
// test starts where a player would stand; every object stays in one place meanwhile.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "model/world_model.h"

namespace harness {

// The inventory becomes exactly `objects`, in this order; each is taken out of any
// location it lay in.
void carry(std::initializer_list<kronobal::ObjectId> objects);

// The location's list becomes exactly `objects`, in this order, taken from wherever they were.
void lay(kronobal::RoomId room, std::initializer_list<kronobal::ObjectId> objects);

// Moves objects into the room until it holds `count`, never `except` (what the test wants
// the room to yield) nor anything the player carries.
void fill_room(kronobal::RoomId room, int count, kronobal::ObjectId except = kronobal::NOTHING);

// The rooms that differ from `before`, but for `allowed`, as "room N" lines: readable
// where a comparison of the whole table would print pages of bytes.
std::string changed_rooms(const std::array<kronobal::Room, kronobal::ROOM_TABLE_SIZE>& before,
                          kronobal::RoomId allowed = -1);

}  // namespace harness
