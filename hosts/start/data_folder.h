// Where an installed game finds its data. The game reads zodid.fnt from the current
// directory, so a program installed under PREFIX/games starts it in
// PREFIX/share/games/kronobal, found from where the program itself lies (a prefix that was
// moved elsewhere still works). A program run from the build tree stays where it was
// started, as the game has always done.
#pragma once

#include <optional>
#include <string>

#include "hosts/start/command_line.h"

namespace start {

// The data folder beside an installed program: ../share/games/kronobal from the folder of
// `program` (the program's own path), when it holds zodid.fnt.
std::optional<std::string> data_folder_of(const std::string& program);

// The data folder of this running program (found from /proc/self/exe), if it has one.
std::optional<std::string> installed_data_folder();

// `path` as seen from `directory`: an absolute path, "-" and an unknown directory (empty)
// leave it as it is.
std::string seen_from(const std::string& directory, const std::string& path);

// Where the player started the program: the current directory, empty when it is unknown
// (it was removed).
std::string player_directory();

// Makes the installed data folder the current directory. Returns false, with nothing
// changed, when there is none or it cannot be entered, or the player's directory is
// unknown (relative file names could not be found from it again).
bool enter_data_folder(const std::string& player_directory);

// How a game program starts: its command line read, then, when it is installed, its data
// folder entered, the boss key's shell left in the player's folder and the recording's
// file name taken as the player meant it. `exit_status` set: the program is done.
Options launch(const Program& program, int argc, char** argv);

}  // namespace start
