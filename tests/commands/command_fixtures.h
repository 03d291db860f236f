// Small worlds for the command tests: who carries what and what lies where, set directly,
// and one command run on the script host with the world checked afterwards.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "game/world_model.h"
#include "tests/support/game_harness.h"

namespace fixtures {

// The inventory becomes exactly `objects`, in this order; each is taken out of any
// location it lay in, so that every object stays in one place.
void carry(std::initializer_list<kronobal::ObjectId> objects);

// The location's list becomes exactly `objects`, in this order, taken from wherever they were.
void lay(kronobal::RoomId room, std::initializer_list<kronobal::ObjectId> objects);

// Runs `command` with `keys` and checks that the world is still whole after it.
harness::Played run_command(const std::string& keys, const std::function<void()>& command);

// The screen as text, for looking up a line anywhere on it.
std::string screen_text(const harness::Screen& screen);

}  // namespace fixtures
