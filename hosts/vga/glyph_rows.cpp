#include "hosts/vga/glyph_rows.h"

#include "pc/builtin_font.h"

namespace vga {

const std::uint8_t* glyph_rows(const pc::TextScreen& screen, std::uint8_t character) {
    if (screen.font == pc::Font::game) return &screen.glyphs[character * 32];
    return &pc::builtin_font_8x16[character * GLYPH_ROWS];
}

}  // namespace vga
