// The game's font file as the tests read it, straight from the repository.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace vga_test {

// The 256 glyphs of zodid.fnt, 32 bytes each, as the game hands them to the PC.
inline std::array<std::uint8_t, 256 * 32> zodid_glyphs() {
    std::ifstream file(KRONOBAL_SOURCE_DIR "/zodid.fnt", std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::array<std::uint8_t, 256 * 32> glyphs{};
    for (std::size_t i = 0; i < glyphs.size() && 7 + i < bytes.size(); ++i)
        glyphs[i] = static_cast<std::uint8_t>(bytes[7 + i]);
    return glyphs;
}

}  // namespace vga_test
