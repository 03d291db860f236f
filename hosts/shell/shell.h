// Running the player's command interpreter for the boss key, shared by the hosts that have
// a terminal to run it in.
#pragma once

#include <string>

namespace shell {

// $SHELL when it names a regular executable file by an absolute path, /bin/sh otherwise. A
// program is never looked up in the current directory or along PATH: a relative $SHELL
// would run whatever file of that name the player happens to stand in. A directory is
// "executable" to access(), but no interpreter.
std::string choose_shell(const char* shell_variable);

// The directory the interpreter starts in: the player's own, when the game runs in its
// data folder. Empty (the default): the game's current directory.
void set_start_directory(const std::string& directory);

// From now on no interpreter starts: a game offered to strangers (over ssh, say) must not
// hand them the account's shell. The boss key then shows that none could start.
void forbid();
bool forbidden();

// Starts `path` with no arguments and a copy of the environment, in the terminal as it
// is now, and waits for it to end. While it runs, Ctrl-C and Ctrl-\ are its business, not
// the game's. Its exit status is not looked at: false only when it could not be started
// (or none may start).
bool run_and_wait(const std::string& path);

// Stops the process as the default SIGTSTP action would and returns once it continues.
void stop_process();

}  // namespace shell
