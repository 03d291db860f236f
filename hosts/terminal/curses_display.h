// The game drawn by the painter on a terminal set up by curses, keys read by curses.
#pragma once

#include "hosts/terminal/display.h"
#include "hosts/terminal/painter.h"

namespace terminal {

class CursesDisplay final : public Display {
   public:
    CursesDisplay(Painter& painter, int output_fd) : painter_(painter), output_fd_(output_fd) {}

    void present(const pc::TextScreen& screen) override { painter_.present(screen); }
    void screen_still(const pc::TextScreen&) override {}
    bool fits() const override { return painter_.fits(); }
    void give_terminal_away() override;
    void take_terminal_back(const pc::TextScreen* screen) override;
    std::optional<TerminalInput> next_input() override;

   private:
    Painter& painter_;
    int output_fd_;
};

}  // namespace terminal
