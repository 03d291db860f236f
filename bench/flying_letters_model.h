// The flying letters' traffic on the screen, for measuring what the terminal is sent: one
// line's letters start at random cells and move one cell per step into a centred row on
// row 21, every step erasing and redrawing one letter followed by a pause. It runs through
// the emulated PC exactly as the game's animation does; the game's own will replace it
// here once it is built.
#pragma once

namespace bench {

// Sets the text mode for the text's length, then runs `steps` letter steps (at most the
// whole animation's, width passes over the letters) with `step_delay_ms` after each.
// Returns the steps made.
int fly_letters(const char* text, int step_delay_ms, int steps);

}  // namespace bench
