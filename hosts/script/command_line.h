// kronobal-script's command line: how the game is to be played and shown, and where the
// keys come from. A bad one ends the program with start::EXIT_USAGE, as in every program.
#pragma once

#include <optional>
#include <string>

#include "hosts/script/script_host.h"

namespace script {

struct ScriptOptions {
    std::optional<int> exit_status;      // set when the program is done (help, version, an error)
    ScriptSettings settings;             // start time, patience, every key; no keys yet
    bool time_given = false;             // --time was given: it wins over a script's <time=S>
    std::optional<pc::Edition> edition;  // --language: it wins over a script's <language=L>
    bool json = false;
    const char* picture = nullptr;    // --picture PNG, as given
    const char* keys_file = nullptr;  // -f FILE, as given ("-": standard input)
    std::string keys_text;            // the keys on the command line, without -f
};

// The usage kronobal-script prints for --help and after a bad command line.
extern const char USAGE[];

// Reads the arguments; prints help and version to standard output, an error and the usage
// to standard error. `now`: the start time when --time is not given.
ScriptOptions read_command_line(int argc, char** argv, long long now);

// One line on standard error for a script that cannot be read or understood; returns
// start::EXIT_USAGE, the program's status then.
int script_error(const std::string& message);

}  // namespace script
