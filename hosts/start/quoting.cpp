#include "hosts/start/quoting.h"

#include <cstdint>

#include "pc/codepage.h"

namespace start {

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
        pc::Utf8Decoder decoder;
        char32_t code = 0;
        std::size_t end = at;
        pc::Utf8Step step = pc::Utf8Step::more;
        while (step == pc::Utf8Step::more && end < text.size())
            step = pc::decode_utf8_byte(decoder, static_cast<std::uint8_t>(text[end++]), code);
        if (step != pc::Utf8Step::character) {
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

}  // namespace start
