// Texts are written in the source as readable UTF-8 Czech and stored as Kamenicky bytes,
// one byte per screen cell. The conversion runs at compile time: "Věci"_k is a pointer to
// static, zero-ended Kamenicky bytes, and a character the code page lacks stops the build.
#pragma once

#include <array>
#include <cstddef>

#include "pc/codepage_tables.h"

namespace pc {

template <std::size_t N>
struct Utf8Text {
    char bytes[N];
    consteval Utf8Text(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

// Decodes one UTF-8 sequence at text[at], advancing at. Only ever evaluated at compile
// time, where malformed input is a build error.
constexpr char32_t decode_utf8(const char* text, std::size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) throw "malformed UTF-8 in a game text";
    char32_t code = lead & (0x3F >> extra);
    while (extra-- > 0) {
        const unsigned char next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80) throw "malformed UTF-8 in a game text";
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

// ASCII (control codes included: line feeds stay line feeds) is the same in Kamenicky;
// everything else must be one of the code page's upper 128 characters.
constexpr unsigned char kamenicky_byte(char32_t code) {
    if (code < 0x80) return static_cast<unsigned char>(code);
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (kamenicky_unicode[byte] == code) return static_cast<unsigned char>(byte);
    throw "a game text holds a character that Kamenicky cannot show";
}

template <Utf8Text S>
constexpr std::size_t kamenicky_length() {
    std::size_t at = 0, count = 0;
    while (S.bytes[at] != 0) {
        decode_utf8(S.bytes, at);
        ++count;
    }
    return count;
}

template <Utf8Text S>
inline constexpr auto kamenicky_text = [] {
    std::array<char, kamenicky_length<S>() + 1> out{};
    std::size_t at = 0, i = 0;
    while (S.bytes[at] != 0) out[i++] = static_cast<char>(kamenicky_byte(decode_utf8(S.bytes, at)));
    return out;
}();

}  // namespace pc

template <pc::Utf8Text S>
consteval const char* operator""_k() {
    return pc::kamenicky_text<S>.data();
}
