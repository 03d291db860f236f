// The terminal's input as PC key codes (scan code high, character low).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "pc/keyboard.h"

namespace terminal {

// One thing ncurses' get_wch reported: a character, or a function key such as KEY_UP.
struct TerminalInput {
    bool function_key = false;
    std::uint32_t code = 0;
    // The terminal's answer to a status request, which ncurses took for a function key
    // (an xterm's Shift-F3 is ESC [ 1 ; 2 R, the answer with the cursor in row 1, column 2).
    bool status_reply = false;
};

// The PC key of one input; nothing for input the PC keyboard has no key for (a resize,
// a character outside the game's code page, a control code without a PC meaning).
// Esc (27) comes back as the Esc key: pairing it with what follows is decode_keys' job.
std::optional<pc::KeyCode> pc_key(TerminalInput input);

// The input that has arrived, one at a time, and nothing once there is no more right now.
// ncurses has waited its escape delay after an Esc, so what followed the Esc is there.
using NextInput = std::function<std::optional<TerminalInput>()>;

// What the terminal says in answer to the game's questions, which are no keys.
struct TerminalAnswers {
    std::function<void()> status;                // a status request: ESC [ row ; column R
    std::function<void(bool black)> background;  // its background colour (background_answer.h)
};

// Turns all the input that has arrived into PC keys, in order. Terminals send Alt with a
// letter as Esc followed at once by the letter: that is the letter's scan code with no
// character; an escape sequence that ncurses did not know (Ctrl with an arrow
// on a terminal described without it) is dropped whole, never taken as Esc and letters,
// which would ask to quit and answer the question. The terminal's answers to status
// requests (ESC [ row ; column R) are no keys: each is reported to `answers.status`, if
// given. Nor is an operating system command (ESC ] ... up to BEL or ESC \), which only a
// terminal's answer brings: the background's colour goes to `answers.background`, anything
// else is dropped. Returns whether any input was read.
bool decode_keys(const NextInput& next, const std::function<void(pc::KeyCode)>& deliver,
                 const TerminalAnswers& answers = {});

}  // namespace terminal
