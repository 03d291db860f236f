// Checks that the world model is whole: run it after every command in a test.
#pragma once

#include <string>

namespace harness {

// Empty when every invariant holds, else one line per fault: an object in two lists or
// twice in one, a list over capacity or not zero-filled behind its last object,
// current_room outside 0-22, a location in a state without a description, an exit mask
// with bits past the six directions, an exit slot in use that does not hold another location.
std::string world_faults();

}  // namespace harness
