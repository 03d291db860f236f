// Reading a key script from a file or standard input: parsed as it arrives, so that
// reading stops at the first fault (a stream of zeros is refused after one byte), and
// bounded, so that an endless input cannot fill the memory.
#pragma once

#include <cstddef>
#include <string>

#include "hosts/record/key_script.h"

namespace record {

inline constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{64} << 20;

struct ScriptRead {
    KeyScript script;
    // Empty, or why the file could not be read to its end ("cannot read FILE: reason").
    // A script that was read but is bad has its fault in script.error instead.
    std::string read_error;
    // Empty, or what was left out of a script that was read: "FILE ends inside line N, cut
    // short; it is left out".
    std::string warning;
};

// Reads the script at `path`, "-" meaning standard input. A last line cut short is left
// out (script.cut_last_line): a recording whose writer was stopped mid-line still replays.
ScriptRead read_key_script_file(const std::string& path, std::size_t max_bytes = MAX_SCRIPT_BYTES);

}  // namespace record
