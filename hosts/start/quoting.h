// How a message quotes what a person or a file gave: a command-line argument, a key name,
// a file name. The programs' command lines and the key scripts' messages all quote this way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace start {

// `text` as it may be echoed in a message on a terminal: at most `max_characters`
// characters, then "..."; control characters and bytes that are not UTF-8 (the PC's strict
// UTF-8) written as \xHH (C1 controls as \u00HH), so a message never carries a raw control
// byte.
inline constexpr std::size_t MESSAGE_QUOTE_CHARACTERS = 40;
std::string quote_for_message(std::string_view text, std::size_t max_characters = MESSAGE_QUOTE_CHARACTERS);

// A file name as a message names it: quoted the same way, and of a long one only its first
// and last MESSAGE_QUOTE_CHARACTERS characters with "..." between, the end telling which
// file as much as the start.
std::string quote_file_name(std::string_view path);

}  // namespace start
