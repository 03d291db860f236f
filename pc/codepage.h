// Byte <-> Unicode for the two character sets a cell can be drawn in (the game's font,
// Kamenicky, and the PC's built-in set, CP437), and UTF-8. One codec, all constexpr: the
// game's texts go through it at compile time ("..."_k), the hosts at run time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pc/codepage_tables.h"
#include "pc/text_screen.h"

namespace pc {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes the UTF-8 character at text[at] into `code` and moves `at` past it. A malformed
// sequence (a stray or missing continuation byte, an overlong form, a surrogate, a code
// past U+10FFFF, the text ending inside a character) returns false and moves `at` on by
// its first byte only, so that a caller can report exactly where it is.
constexpr bool decode_utf8(std::string_view text, std::size_t& at, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        code = lead;
        return true;
    }
    const int extra = lead >= 0xF5 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0) return false;
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    char32_t value = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (at - 1 + i >= text.size()) return false;
        const auto next = static_cast<unsigned char>(text[at - 1 + i]);
        if ((next & 0xC0) != 0x80) return false;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    at += static_cast<std::size_t>(extra);
    code = value;
    return true;
}

// The character at text[at], or U+FFFD for a malformed sequence.
constexpr char32_t next_utf8(std::string_view text, std::size_t& at) {
    char32_t code = 0;
    return decode_utf8(text, at, code) ? code : REPLACEMENT_CHARACTER;
}

// The Kamenicky byte of a character, or -1 when the code page has no such character. ASCII,
// control codes included, is the same in Kamenicky: line feeds stay line feeds.
constexpr int kamenicky_from_unicode(char32_t code) {
    if (code < 0x80) return static_cast<int>(code);
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (kamenicky_unicode[byte] == code) return byte;
    return -1;
}

// The Unicode character a cell holding `byte` shows with `font` loaded; control codes are
// their screen pictures and byte 0 is a blank.
constexpr char32_t cell_unicode(std::uint8_t byte, Font font) {
    return font == Font::game ? kamenicky_unicode[byte] : cp437_unicode[byte];
}

void append_utf8(std::string& out, char32_t code);

}  // namespace pc
