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

// Learns the terminal's size as the terminal itself reports it (a LINES or COLUMNS left in
// the environment may be stale), for terminal_rows and terminal_columns. Curses itself is
// told a terminal of one cell: the game never draws in its windows (the painter does),
// and three of them at the terminal's size would be most of the game's memory.
void fit_to_terminal(int output_fd);

// Before endwin: curses told the terminal's real size again, so that it leaves the cursor
// on the bottom row of a terminal without an alternate screen, under the game's picture.
void fit_curses_for_leaving();

// The terminal's size as fit_to_terminal last learnt it.
int terminal_rows();
int terminal_columns();

// What gives the terminal back at a crash: the attributes reset, the cursor shown, the
// keypad and the alternate screen left, without the terminfo's padding marks.
std::string crash_reset_sequence();

// The function keys, one bit each from KEY_F(0), that the terminal sends as an answer to
// a status request would look (ESC [ digits ; digits R), so that ncurses takes such an
// answer for the key.
std::uint64_t function_keys_like_status_replies();

// Once the game is set up to draw: the memory that reading the terminal's description and
// starting curses used and let go of, given back to the system (the heap's free pages, the
// stack's pages below the deepest the game goes from here on, which terminfo's reading
// filled with its buffers). A thousand players waiting would each keep them otherwise.
void give_back_setup_memory();

// Starts colour unless NO_COLOR forbids it, and says what the terminal can show.
ColorSupport start_colors();

}  // namespace terminal
