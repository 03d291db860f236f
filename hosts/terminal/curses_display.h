// The game drawn by the painter on a terminal set up by curses, keys read by curses.
#pragma once

#include <cstdint>

#include "hosts/terminal/display.h"
#include "hosts/terminal/painter.h"

namespace terminal {

class CursesDisplay final : public Display {
   public:
    CursesDisplay(Painter& painter, int output_fd, int input_fd);

    void present(const pc::TextScreen& screen) override { painter_.present(screen); }
    void screen_still(const pc::TextScreen&) override {}
    bool fits() const override { return painter_.fits(); }
    void give_terminal_away() override;
    // Before the game gives the terminal back for good: the answer to a status request
    // still on its way taken in (a shell would read it as typed), and the painter's leave.
    void leave();
    void take_terminal_back(const pc::TextScreen* screen) override;
    std::optional<TerminalInput> next_input() override;
    void status_answered() override { painter_.status_answered(); }
    void background_answered(bool black) override { painter_.background_answered(black); }
    std::int64_t held_frame_due_ms() const override { return painter_.held_frame_due_ms(); }
    bool awaiting_answer() const override { return painter_.awaiting_answer(); }

   private:
    void take_in_answer();
    TerminalAnswers answers() {
        return {.status = [this] { painter_.status_answered(); },
                .background = [this](bool black) { painter_.background_answered(black); }};
    }

    Painter& painter_;
    int output_fd_;
    int input_fd_;
    std::uint64_t reply_like_keys_;  // see function_keys_like_status_replies
};

}  // namespace terminal
