// What Backspace at a turn screen takes back: the turns played, newest first, as far as the
// game's first turn. Each turn is kept as the words of the world it changed, with their
// values before it, in a ring allocated with the program; nothing is allocated while the
// game runs. A game too long for the ring keeps its first turn: its oldest turns are merged
// into one, which Backspace then takes back at once.
#pragma once

#include <cstddef>

namespace kronobal {

// Room for this many entries of 4 bytes: one for each word of the world a turn changed, and
// one closing the turn. A walk takes two.
inline constexpr std::size_t TURN_HISTORY_ENTRIES = std::size_t{1} << 16;

// Nothing to take back: called as a game begins, before its first turn screen.
void forget_turns();

// Called at each turn screen before its key is read: the world as this screen shows it,
// which a turn played now will be kept against.
void note_turn_screen();

// Called after a turn that the game goes on from (a move, a command with its closing key, a
// quit question answered no): keeps what it changed since the noted turn screen.
void keep_turn();

// Puts the locations, the inventory, the place and the random generator back as they were
// at the turn screen before the newest kept turn, and forgets that turn. False, changing
// nothing, when no turn is kept: the first turn.
bool take_back_turn();

// How full the ring is, for benchmarks and tests.
struct TurnHistoryUse {
    long turns = 0;           // turns kept, each one Backspace
    std::size_t entries = 0;  // of TURN_HISTORY_ENTRIES
    long merged_turns = 0;    // turns merged into the oldest since the game began
};
TurnHistoryUse turn_history_use();

}  // namespace kronobal
