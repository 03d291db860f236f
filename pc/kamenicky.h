// Texts are written in the source as readable UTF-8 Czech and stored as Kamenicky bytes,
// one byte per screen cell. The conversion runs at compile time: "Věci"_k is a pointer to
// static, zero-ended Kamenicky bytes, and a character the code page lacks stops the build.
#pragma once

#include <array>
#include <cstddef>

#include "pc/codepage.h"

namespace pc {

template <std::size_t N>
struct Utf8Text {
    char bytes[N];
    consteval Utf8Text(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

// Only ever evaluated at compile time, where throwing is a build error.
constexpr char32_t text_character(const char* text, std::size_t& at) {
    char32_t code = 0;
    if (!decode_utf8(std::string_view(text), at, code)) throw "malformed UTF-8 in a game text";
    return code;
}

constexpr unsigned char kamenicky_byte(char32_t code) {
    const int byte = kamenicky_from_unicode(code);
    if (byte < 0) throw "a game text holds a character that Kamenicky cannot show";
    return static_cast<unsigned char>(byte);
}

template <Utf8Text S>
constexpr std::size_t kamenicky_length() {
    std::size_t at = 0, count = 0;
    while (S.bytes[at] != 0) {
        text_character(S.bytes, at);
        ++count;
    }
    return count;
}

template <Utf8Text S>
inline constexpr auto kamenicky_text = [] {
    std::array<char, kamenicky_length<S>() + 1> out{};
    std::size_t at = 0, i = 0;
    while (S.bytes[at] != 0) out[i++] = static_cast<char>(kamenicky_byte(text_character(S.bytes, at)));
    return out;
}();

}  // namespace pc

template <pc::Utf8Text S>
consteval const char* operator""_k() {
    return pc::kamenicky_text<S>.data();
}
