// The boss key: the game steps aside for the player's command interpreter and comes back,
// untouched, when it exits.
#pragma once

namespace kronobal {

// Clears the screen, puts the built-in font and the normal cursor back and runs the
// command interpreter until it ends. When it cannot be started, says so and waits for C
// (or c). Then clears the screen, loads the game's font and hides the cursor; the world is
// as it was, and the turn loop draws the location anew.
void shell_escape();

}  // namespace kronobal
