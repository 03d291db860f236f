// The two sequences that frame the game: the title with the intro before the first turn,
// the winning text with the credits after a win.
#pragma once

namespace kronobal {

// Flies the title, the subtitle and the maker's notice over and over until a key is
// waiting (looked at only before each round of three), throws the waiting keys away, then
// rolls the intro up in 80 columns with the game's font, and throws away the keys typed
// meanwhile. Leaves the intro on the screen and the cursor hidden.
void show_title();

// Prints the winning text and waits for a key, scrolls it away, then flies the title and
// the credits over and over until a key is waiting, looked at between lines only. That key
// is left in the keyboard buffer. Leaves an empty 80-column screen, the cursor hidden.
void show_ending();

}  // namespace kronobal
