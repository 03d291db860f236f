// The command line of the games a person plays (kronobal, kronobal-vga): --help,
// --version, --language L, --record FILE, --continue FILE, --no-save, --no-shell and, for
// the terminal game, --plain; nothing else. kronobal-script reads its own (see hosts/script/command_line.h)
// with the same exit status for a bad one.
#pragma once

#include <optional>
#include <string>

#include "pc/edition.h"

namespace start {

inline constexpr int EXIT_USAGE = 64;  // every program's status for a bad command line

struct Program {
    const char* name;          // "kronobal"
    const char* summary;       // one line after the usage: what the program is
    bool plays_plain = false;  // takes --plain
};

struct Options {
    std::optional<int> exit_status;      // set when the program is done (help, version, an error)
    std::string record_path;             // empty: no recording
    bool plain = false;                  // plain lines of text, no escape sequences
    std::string continue_path;           // a recording to go on with; empty: a new game
    bool no_shell = false;               // the boss key runs no program (a game for strangers)
    bool no_save = false;                // the game is not kept in the state folder
    std::optional<pc::Edition> edition;  // --language; a continued game goes on in its own
};

// Reads the L of --language L: "en" or "cs". False, with the one-line reason, otherwise.
bool read_language(const std::string& code, pc::Edition& edition, std::string& why);

// Reads the arguments; prints help and version to standard output, an error as one line on
// standard error.
Options read_command_line(const Program& program, int argc, char** argv);

// The version line every program prints for --version: "NAME VERSION".
std::string version_line(const char* name);

}  // namespace start
