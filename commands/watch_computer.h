// The two objects that tell rather than act: the watch gives the time of day, the computer
// a hint for where the player stands. The use command calls them after its line naming
// the object; neither changes the world, waits or uses itself up.
#pragma once

#include <array>

#include "model/world_model.h"

namespace kronobal {

// The computer's two hints for one room record. A null text is no hint. Only the woodpile
// and the chest site have an alternative, for once their state has moved on.
struct Hint {
    pc::Text general{};
    pc::Text alternative{};
};

extern const std::array<Hint, ROOM_TABLE_SIZE> hint_table;

inline constexpr int COMPUTER_OPENER_COUNT = 5;
inline constexpr int COMPUTER_SAYING_COUNT = 9;
extern const std::array<pc::Text, COMPUTER_OPENER_COUNT> computer_openers;
extern const std::array<pc::Text, COMPUTER_SAYING_COUNT> computer_sayings;

// Prints the time of day as the watch shows it.
void use_watch();

// Prints a random opener, then the hint for `room` in its present state or, where none
// applies, a random saying: one random draw with a hint, two with a saying.
void use_computer(RoomId room);

}  // namespace kronobal
