// kronobal-make-icon: the desktop icon, drawn at build time from the game's own font: the
// glyph K of zodid.fnt, four times its size, in the game's yellow on the PC's blue.
//
// usage: kronobal-make-icon FONT PNG
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int ICON_SIZE = 64;
constexpr int SCALE = 4;                 // a glyph is 8x16 pixels: 32x64 at this scale
constexpr std::size_t FONT_HEADER = 7;   // before the 256 glyphs
constexpr std::size_t GLYPH_BYTES = 32;  // 16 rows shown, 16 more unused
constexpr int GLYPH_ROWS = 16;
constexpr std::uint8_t LETTER = 'K';
constexpr std::array<png_byte, 3> BLUE = {0x00, 0x00, 0xAA};    // the PC's colour 1
constexpr std::array<png_byte, 3> YELLOW = {0xFF, 0xFF, 0x55};  // the PC's colour 14

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: kronobal-make-icon FONT PNG\n", stderr);
        return 64;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<char> font{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (font.size() < FONT_HEADER + 256 * GLYPH_BYTES) {
        std::fprintf(stderr, "kronobal-make-icon: %s is no font of 256 glyphs\n", argv[1]);
        return 1;
    }
    const char* glyph = font.data() + FONT_HEADER + LETTER * GLYPH_BYTES;
    std::vector<png_byte> rgb;
    rgb.reserve(ICON_SIZE * ICON_SIZE * 3);
    const int left = (ICON_SIZE - 8 * SCALE) / 2;
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) {
            const int column = (x - left) / SCALE;
            const int row = y / SCALE;
            const bool lit = x >= left && column < 8 && row < GLYPH_ROWS &&
                             (static_cast<std::uint8_t>(glyph[row]) & (0x80 >> column)) != 0;
            const auto& colour = lit ? YELLOW : BLUE;
            rgb.insert(rgb.end(), colour.begin(), colour.end());
        }
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = ICON_SIZE;
    image.height = ICON_SIZE;
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, argv[2], 0, rgb.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "kronobal-make-icon: %s: %s\n", argv[2], image.message);
        return 1;
    }
    return 0;
}
