// What a key script's messages may quote of it. Key scripts are decoded with the PC's
// strict UTF-8 (pc::decode_utf8_byte), a byte at a time as they are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace script {

// `text` as it may be echoed in a message on a terminal: at most `max_characters`
// characters, then "..."; control characters and bytes that are not UTF-8 written as
// \xHH (C1 controls as \u00HH), so a message never carries a raw control byte.
inline constexpr std::size_t MESSAGE_QUOTE_CHARACTERS = 40;
std::string quote_for_message(std::string_view text, std::size_t max_characters = MESSAGE_QUOTE_CHARACTERS);

}  // namespace script
