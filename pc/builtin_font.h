// The PC's built-in 8x16 character set (CP437), the one the VGA character generator holds
// after a mode set. The rasteriser draws cells with it while the game's own font is not loaded.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

// Glyph c is the 16 bytes from [16 * c]: one byte a row, the top row first, bit 7 the
// leftmost pixel. Bytes 0x00, 0x20 and 0xFF are blank.
extern const std::array<std::uint8_t, 256 * 16> builtin_font_8x16;

}  // namespace pc
