// The character generator as the screen shows it: 16 rows of 8 pixels for every code, from
// the built-in set or from the 256 glyphs the game loaded.
#pragma once

#include <cstdint>

#include "pc/text_screen.h"

namespace vga {

inline constexpr int GLYPH_ROWS = 16;

// The 16 visible rows of `character` in the font `screen` holds now, the top row first,
// bit 7 the leftmost pixel. Rows 16-31 of a loaded glyph are never shown.
const std::uint8_t* glyph_rows(const pc::TextScreen& screen, std::uint8_t character);

// Whether the ninth pixel column repeats the eighth: the VGA does that for the line-drawing
// codes 0xC0-0xDF, so that their lines run on into the next cell; every other code has a
// ninth column in the background colour.
constexpr bool repeats_eighth_column(std::uint8_t character) { return character >= 0xC0 && character <= 0xDF; }

}  // namespace vga
