#include "hosts/script/strict_utf8.h"

namespace script {

Utf8Step decode_utf8_byte(Utf8Decoder& d, std::uint8_t byte, char32_t& code) {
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

std::string quote_for_message(std::string_view text, std::size_t max_characters) {
    static const char hex[] = "0123456789ABCDEF";
    auto escape = [](std::string& out, const char* prefix, unsigned value) {
        out += prefix;
        out += hex[(value >> 4) & 15];
        out += hex[value & 15];
    };
    std::string out;
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (characters == max_characters) return out + "...";
        // Decode one character; on a malformed one, escape its first byte and go on after it.
        Utf8Decoder decoder;
        char32_t code = 0;
        std::size_t end = at;
        Utf8Step step = Utf8Step::more;
        while (step == Utf8Step::more && end < text.size())
            step = decode_utf8_byte(decoder, static_cast<std::uint8_t>(text[end++]), code);
        if (step != Utf8Step::character) {
            escape(out, "\\x", static_cast<std::uint8_t>(text[at]));
            ++at;
        } else {
            if (code < 0x20 || code == 0x7F)
                escape(out, "\\x", code);
            else if (code >= 0x80 && code < 0xA0)
                escape(out, "\\u00", code);
            else
                out.append(text.substr(at, end - at));
            at = end;
        }
        ++characters;
    }
    return out;
}

}  // namespace script
