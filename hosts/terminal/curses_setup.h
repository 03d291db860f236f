// How the game sets up an ncurses screen once newterm has made it.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/terminal/colors.h"

namespace terminal {

// What TERM says of the terminal the game would draw on.
enum class TerminalDescription {
    usable,         // known, and it can place the cursor
    cannot_place,   // known, and it cannot (TERM=dumb would show a heap of letters)
    not_described,  // TERM unset, or naming a terminal this system has no description of
};

// Asked before newterm, because a newterm that fails leaks what it had set up.
TerminalDescription describe_terminal(int output_fd);

// Input modes: keys one at a time without echo, Ctrl-C and Ctrl-Z still signals, function
// keys decoded, a short escape delay, reads that never block (the host blocks in poll).
void configure_curses();

// Ctrl-S and Ctrl-Q reach the game as keys: as the terminal's flow control, a Ctrl-S would
// stop the game's output, and the game with it, until a Ctrl-Q. Call after
// configure_curses; curses keeps the mode for whenever it takes the terminal back.
void take_flow_control_keys(int input_fd);

// Gives curses the terminal's size as the terminal itself reports it (a LINES or COLUMNS
// left in the environment may be stale).
void fit_to_terminal(int output_fd);

// What gives the terminal back at a crash: the attributes reset, the cursor shown, the
// keypad and the alternate screen left, without the terminfo's padding marks.
std::string crash_reset_sequence();

// The function keys, one bit each from KEY_F(0), that the terminal sends as an answer to
// a status request would look (ESC [ digits ; digits R), so that ncurses takes such an
// answer for the key.
std::uint64_t function_keys_like_status_replies();

// Starts colour unless NO_COLOR forbids it, and says what the terminal can show.
ColorSupport start_colors();

}  // namespace terminal
