// Plays a game in the terminal the program was started from, and gives the terminal back
// exactly as it was: at the end, on SIGINT, SIGTERM, SIGHUP and every other signal whose
// default action ends the process, when the terminal goes away, and (as far as a dying
// process can) on a crash.
#pragma once

#include "hosts/record/recorded_play.h"
#include "hosts/terminal/colors.h"

namespace terminal {

// Runs `game` on a freshly powered PC shown in this terminal. Returns the game's exit
// status; 0 when the end of the terminal's input stopped it; 1, after one line on
// standard error, when standard input or output is not a terminal, unless `plain`: plain
// lines are written to a pipe or a file as well and take keys from one, the end of its
// input ending the game with 0 as a closed terminal does. When a signal stopped
// it, does not return: once the terminal is back, the process ends by that signal.
// `highlights` are the colours that a terminal without colour shows in bold. With a
// record file, the game is recorded to it, or goes on with the game recorded in it (see
// hosts/record); when that cannot be, the refusal's status after one line on standard error.
// `plain`, or a terminal without a usable description, plays in plain lines with no escape
// sequence at all (see plain_lines.h).
int play_in_terminal(const record::Game& game, HighlightColors highlights = 0, const record::RecordFile& file = {},
                     bool plain = false);

}  // namespace terminal
