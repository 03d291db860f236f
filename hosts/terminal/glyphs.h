// What a terminal cell shows for a PC cell's byte: the Unicode character of the byte in
// the code page of the font now loaded, or, when the terminal's character set cannot show
// that character, an ASCII stand-in (a letter without its accent), never garbage.
#pragma once

#include <array>
#include <cstdint>

#include "pc/text_screen.h"

namespace terminal {

struct Glyphs {
    std::array<wchar_t, 256> builtin{};
    std::array<wchar_t, 256> game{};
    wchar_t of(std::uint8_t byte, pc::Font font) const { return font == pc::Font::game ? game[byte] : builtin[byte]; }
};

// Both fonts' characters as a terminal that shows exactly what `can_show` accepts; the
// others as ASCII stand-ins: the unaccented letter, or a look-alike.
Glyphs make_glyphs(bool (*can_show)(char32_t));

// Both fonts' characters in the character set of the current locale (LC_CTYPE).
Glyphs glyphs_for_locale();

}  // namespace terminal
