// kronobal-make-icon: the desktop icon, drawn at build time from the game's own font: the
// glyph K of zodid.fnt, SIZE/16 times its size (4 by default), in the game's yellow on the
// PC's blue. The browser page takes its favicon and its home-screen icon from it too.
//
// usage: kronobal-make-icon FONT PNG [SIZE]
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int DEFAULT_SIZE = 64;         // a glyph is 8x16 pixels: 32x64 in it
constexpr std::size_t FONT_HEADER = 7;   // before the 256 glyphs
constexpr std::size_t GLYPH_BYTES = 32;  // 16 rows shown, 16 more unused
constexpr int GLYPH_ROWS = 16;
constexpr std::uint8_t LETTER = 'K';
constexpr std::array<png_byte, 3> BLUE = {0x00, 0x00, 0xAA};    // the PC's colour 1
constexpr std::array<png_byte, 3> YELLOW = {0xFF, 0xFF, 0x55};  // the PC's colour 14

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 4 ? std::atoi(argv[3]) : DEFAULT_SIZE;
    if ((argc != 3 && argc != 4) || size < GLYPH_ROWS || size > 1024 || size % GLYPH_ROWS != 0) {
        std::fputs("usage: kronobal-make-icon FONT PNG [SIZE]  (SIZE a multiple of 16, up to 1024)\n", stderr);
        return 64;
    }
    const int scale = size / GLYPH_ROWS;
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<char> font{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (font.size() < FONT_HEADER + 256 * GLYPH_BYTES) {
        std::fprintf(stderr, "kronobal-make-icon: %s is no font of 256 glyphs\n", argv[1]);
        return 1;
    }
    const char* glyph = font.data() + FONT_HEADER + LETTER * GLYPH_BYTES;
    std::vector<png_byte> rgb;
    rgb.reserve(static_cast<std::size_t>(size) * size * 3);
    const int left = (size - 8 * scale) / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int column = (x - left) / scale;
            const int row = y / scale;
            const bool lit = x >= left && column < 8 && row < GLYPH_ROWS &&
                             (static_cast<std::uint8_t>(glyph[row]) & (0x80 >> column)) != 0;
            const auto& colour = lit ? YELLOW : BLUE;
            rgb.insert(rgb.end(), colour.begin(), colour.end());
        }
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, argv[2], 0, rgb.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "kronobal-make-icon: %s: %s\n", argv[2], image.message);
        return 1;
    }
    return 0;
}
