// Strict UTF-8 for key scripts, a byte at a time, so that a character may arrive split
// across two reads. Only well-formed characters pass: no overlong forms, no surrogates,
// nothing above U+10FFFF, no truncated sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace script {

struct Utf8Decoder {
    char32_t code = 0;
    int remaining = 0;        // continuation bytes still to come
    std::uint8_t low = 0x80;  // the range the next continuation byte must lie in
    std::uint8_t high = 0xBF;
};

enum class Utf8Step { character, more, invalid };

// Takes the next byte. On Utf8Step::character, `code` holds the whole character; after
// Utf8Step::invalid the decoder starts afresh.
Utf8Step decode_utf8_byte(Utf8Decoder& decoder, std::uint8_t byte, char32_t& code);

// True while a character has begun and not ended: at the end of the text, it is truncated.
inline bool utf8_pending(const Utf8Decoder& decoder) { return decoder.remaining > 0; }

// `text` as it may be echoed in a message on a terminal: at most `max_characters`
// characters, then "..."; control characters and bytes that are not UTF-8 written as
// \xHH (C1 controls as \u00HH), so a message never carries a raw control byte.
inline constexpr std::size_t MESSAGE_QUOTE_CHARACTERS = 40;
std::string quote_for_message(std::string_view text, std::size_t max_characters = MESSAGE_QUOTE_CHARACTERS);

}  // namespace script
