// The game as plain lines (see plain_lines.h) on a terminal without a usable description,
// or wherever the player asked for them; keys read one at a time as they are typed, or as
// the bytes of a pipe or a file (see TerminalHost for when those are taken).
#pragma once

#include <termios.h>

#include <string>

#include "hosts/terminal/display.h"
#include "hosts/terminal/plain_lines.h"

namespace terminal {

class PlainDisplay final : public Display {
   public:
    // `original` is the terminal's mode to give back; the game's is set at once. An input
    // or output that is no terminal (a pipe, a file) is read and written as it is.
    PlainDisplay(int input_fd, int output_fd, const termios& original);

    void present(const pc::TextScreen&) override {}
    void screen_still(const pc::TextScreen& screen) override;
    bool fits() const override { return true; }
    void give_terminal_away() override;
    void take_terminal_back(const pc::TextScreen* screen) override;
    std::optional<TerminalInput> next_input() override;
    bool input_ended() const override { return input_ended_; }

   private:
    void take_modes();

    int input_fd_;
    int output_fd_;
    termios original_;
    bool input_is_terminal_;
    PlainLines lines_;
    std::string pending_;  // bytes read and not decoded yet
    bool input_ended_ = false;
};

// The input that bytes typed at a terminal without a description make: UTF-8 characters,
// and the arrow keys' usual sequences (ESC [ A, ESC O A...) as the arrow keys. Takes what it
// decodes off the front of `bytes`; nothing while they hold no whole character.
std::optional<TerminalInput> decode_typed(std::string& bytes);

}  // namespace terminal
