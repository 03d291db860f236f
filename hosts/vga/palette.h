// The 16 colours of the VGA's text modes as the BIOS programs its palette, as 32-bit pixels.
#pragma once

#include <array>
#include <cstdint>

namespace vga {

// 0x00RRGGBB: red in bits 16-23, blue in the lowest byte, the top byte zero.
using Pixel = std::uint32_t;

// Indexed by the PC colour number: text 0-15, background 0-7. The DAC holds six bits a
// component, 0x15, 0x2A and 0x3F, shown here as 55, AA and FF. Colour 6 is brown (half
// green), not dark yellow: the BIOS points it at the brown DAC entry, as the CGA's monitor
// showed it.
inline constexpr std::array<Pixel, 16> palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace vga
