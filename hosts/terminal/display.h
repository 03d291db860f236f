// What the terminal host shows the game with and reads the keys through: curses and the
// painter, or plain lines (plain_display.h). The host does the waiting, the signals and
// the shell; a display owns the terminal's modes.
#pragma once

#include <cstdint>
#include <optional>

#include "hosts/terminal/key_input.h"
#include "pc/text_screen.h"

namespace terminal {

class Display {
   public:
    virtual ~Display() = default;

    virtual void present(const pc::TextScreen& screen) = 0;
    // The screen stands still for the player to read: the game reads a key, looks for one,
    // throws away those typed, or pauses long after a flying line landed (pc::Host's
    // screen_still). No letter is in flight then.
    virtual void screen_still(const pc::TextScreen& screen) = 0;
    // Whether the player can see the game at all (the window may be too small).
    virtual bool fits() const = 0;
    // The terminal in its normal mode, for a shell or a suspension...
    virtual void give_terminal_away() = 0;
    // ...and back in the game's, its size and contents perhaps changed: `screen` (null
    // before the first present) is shown again at once.
    virtual void take_terminal_back(const pc::TextScreen* screen) = 0;
    // The next input that has arrived; nothing once there is no more right now.
    virtual std::optional<TerminalInput> next_input() = 0;
    // Whether an input that is no terminal (a pipe, a file) has come to its end.
    virtual bool input_ended() const { return false; }
    // The terminal answered a status request (see line_pacing.h): a frame held back for a
    // line that was behind may be shown now, at the next present.
    virtual void status_answered() {}
    // The terminal told its background colour: black, or another.
    virtual void background_answered(bool /*black*/) {}
    // When a frame held back is to be shown even without an answer (the monotonic clock's
    // milliseconds); -1 when none is held.
    virtual std::int64_t held_frame_due_ms() const { return -1; }
    // Whether the terminal is still to answer a status request.
    virtual bool awaiting_answer() const { return false; }
};

}  // namespace terminal
