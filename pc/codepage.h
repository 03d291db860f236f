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

// Strict UTF-8, a byte at a time, so that a character may arrive split across two reads.
// Only well-formed characters pass: no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence.
struct Utf8Decoder {
    char32_t code = 0;
    int remaining = 0;        // continuation bytes still to come
    std::uint8_t low = 0x80;  // the range the next continuation byte must lie in
    std::uint8_t high = 0xBF;
};

enum class Utf8Step { character, more, invalid };

// Takes the next byte. On Utf8Step::character, `code` holds the whole character; after
// Utf8Step::invalid the decoder starts afresh.
constexpr Utf8Step decode_utf8_byte(Utf8Decoder& d, std::uint8_t byte, char32_t& code) {
    if (d.remaining > 0) {
        if (byte < d.low || byte > d.high) {
            d = Utf8Decoder{};
            return Utf8Step::invalid;
        }
        d.code = (d.code << 6) | (byte & 0x3Fu);
        d.low = 0x80;
        d.high = 0xBF;
        if (--d.remaining > 0) return Utf8Step::more;
        code = d.code;
        d = Utf8Decoder{};
        return Utf8Step::character;
    }
    if (byte < 0x80) {
        code = byte;
        return Utf8Step::character;
    }
    // The lead bytes of well-formed sequences and the range of their second byte, which
    // is what rules out overlong forms (E0, F0), surrogates (ED) and codes past U+10FFFF (F4).
    if (byte >= 0xC2 && byte <= 0xDF) {
        d = {byte & 0x1Fu, 1, 0x80, 0xBF};
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        d = {byte & 0x0Fu, 2, static_cast<std::uint8_t>(byte == 0xE0 ? 0xA0 : 0x80),
             static_cast<std::uint8_t>(byte == 0xED ? 0x9F : 0xBF)};
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        d = {byte & 0x07u, 3, static_cast<std::uint8_t>(byte == 0xF0 ? 0x90 : 0x80),
             static_cast<std::uint8_t>(byte == 0xF4 ? 0x8F : 0xBF)};
    } else {
        return Utf8Step::invalid;  // a continuation byte with no lead, C0, C1, F5-FF
    }
    return Utf8Step::more;
}

// True while a character has begun and not ended: at the end of the text, it is truncated.
constexpr bool utf8_pending(const Utf8Decoder& decoder) { return decoder.remaining > 0; }

// Decodes the UTF-8 character at text[at] into `code` and moves `at` past it. A malformed
// or truncated character returns false and moves `at` on by its first byte only, so that
// a caller can report exactly where it is.
constexpr bool decode_utf8(std::string_view text, std::size_t& at, char32_t& code) {
    const std::size_t start = at++;
    Utf8Decoder decoder{};
    for (std::size_t i = start; i < text.size(); ++i) {
        switch (decode_utf8_byte(decoder, static_cast<std::uint8_t>(text[i]), code)) {
            case Utf8Step::character: at = i + 1; return true;
            case Utf8Step::invalid: return false;
            case Utf8Step::more: break;
        }
    }
    return false;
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
