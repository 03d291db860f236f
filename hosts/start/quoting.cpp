#include "hosts/start/quoting.h"

#include <cstdint>
#include <vector>

#include "pc/codepage.h"

namespace start {

namespace {

// `text` character by character as a message may show each: control characters and bytes
// that are not UTF-8 as \xHH, C1 controls as \u00HH.
std::vector<std::string> quoted_characters(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    auto escape = [](const char* prefix, unsigned value) {
        return std::string(prefix) + hex[(value >> 4) & 15] + hex[value & 15];
    };
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        // Decode one character; on a malformed one, escape its first byte and go on after it.
        pc::Utf8Decoder decoder;
        char32_t code = 0;
        std::size_t end = at;
        pc::Utf8Step step = pc::Utf8Step::more;
        while (step == pc::Utf8Step::more && end < text.size())
            step = pc::decode_utf8_byte(decoder, static_cast<std::uint8_t>(text[end++]), code);
        if (step != pc::Utf8Step::character) {
            out.push_back(escape("\\x", static_cast<std::uint8_t>(text[at])));
            ++at;
            continue;
        }
        if (code < 0x20 || code == 0x7F)
            out.push_back(escape("\\x", code));
        else if (code >= 0x80 && code < 0xA0)
            out.push_back(escape("\\u00", code));
        else
            out.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

std::string joined(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += characters[i];
    return out;
}

}  // namespace

std::string quote_for_message(std::string_view text, std::size_t max_characters) {
    const std::vector<std::string> characters = quoted_characters(text);
    if (characters.size() <= max_characters) return joined(characters, 0, characters.size());
    return joined(characters, 0, max_characters) + "...";
}

std::string quote_file_name(std::string_view path) {
    const std::vector<std::string> characters = quoted_characters(path);
    const std::size_t n = characters.size();
    if (n <= 2 * MESSAGE_QUOTE_CHARACTERS) return joined(characters, 0, n);
    return joined(characters, 0, MESSAGE_QUOTE_CHARACTERS) + "..." +
           joined(characters, n - MESSAGE_QUOTE_CHARACTERS, n);
}

}  // namespace start
