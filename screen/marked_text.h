// Every text of the game reaches the screen through print_marked; every wait for the
// player is read_key.
#pragma once

#include "model/color_schemes.h"
#include "pc/edition.h"
#include "pc/keyboard.h"

namespace kronobal {

// The game reads every text in the edition being played.
using pc::in_edition;

inline constexpr int PRINT_BUFFER_SIZE = 2048;  // a formatted text holds at most 2047 bytes
inline constexpr int LINE_BREAK_PAUSE_MS = 50;

// Formats like printf, then writes the text: each '~' switches between the scheme's
// normal and highlight pair (starting normal), each line feed goes to the standard output
// followed by a 50 ms pause, every other byte goes to the console at the cursor. The
// colours are left as the last '~' set them. A longer text is cut at 2047 bytes.
void print_marked(ColorScheme scheme, const char* format, ...);

// Prints a narrative text as it stands, in narrative_colors: how every effect and message
// without arguments is shown.
void print_narrative(const char* text);
// The same for a text in the edition being played.
inline void print_narrative(const pc::Text& text) { print_narrative(in_edition(text)); }

// Clears the whole screen in these colours and puts the cursor at column 1 of row 25, so
// that everything printed afterwards rolls up from the bottom.
void clear_screen(int text_color, int background_color);

// Blocks until a key, echoes nothing. A character byte of 255 comes back as 0 (no
// character); the scan code is kept.
pc::KeyCode read_key();

// The character byte of a key with a-z taken as A-Z and nothing else changed, as every
// command letter and menu choice reads it.
unsigned char key_letter(pc::KeyCode key);

}  // namespace kronobal
