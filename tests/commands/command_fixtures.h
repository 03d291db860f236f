// Small worlds for the command tests: who carries what and what lies where, set directly,
// and one command run on the script host with the world checked afterwards.
#pragma once

#include <functional>
#include <string>

#include "model/world_model.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_setup.h"

namespace fixtures {

using harness::carry;
using harness::lay;

// Runs `command` with `keys` and checks that the world is still whole after it.
harness::Played run_command(const std::string& keys, const std::function<void()>& command);

// The screen as text, for looking up a line anywhere on it.
std::string screen_text(const harness::Screen& screen);

}  // namespace fixtures
