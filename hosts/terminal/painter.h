// Shows the PC text screen in the terminal, sending only what changed, in one write per
// frame (see screen_writer.h). Needs an ncurses screen set up (see session.h), which
// tells the terminal's size; every call happens on the game's thread.
#pragma once

#include <array>

#include "hosts/terminal/colors.h"
#include "hosts/terminal/geometry.h"
#include "hosts/terminal/glyphs.h"
#include "hosts/terminal/screen_writer.h"
#include "pc/text_screen.h"

namespace terminal {

class Painter {
   public:
    Painter(ColorSupport support, HighlightColors highlights, Glyphs glyphs, TerminalCodes codes, int output_fd);

    // Draws the cells, colours and cursor that differ from what the terminal shows, in one
    // write. Returns at once, writing nothing, when nothing changed. A terminal too
    // small for the game gets a notice asking for a larger window instead.
    void present(const pc::TextScreen& screen);

    // The terminal no longer shows what was drawn (its size changed, the shell or a
    // suspension used it): the next present clears it and draws everything anew.
    void invalidate();

    // Before curses gives the terminal away: the attributes off and the cursor shown.
    void leave();

    // Whether the terminal, at its current size, shows the game.
    bool fits() const;

   private:
    struct Shown {
        std::array<pc::Cell, pc::MAX_COLUMNS * pc::SCREEN_ROWS> cells{};
        int mode = -1;
        pc::Font font = pc::Font::builtin;
        int cursor_column = 0;
        int cursor_row = 0;
        int cursor_type = -1;
    };

    bool unchanged(const pc::TextScreen& screen) const;
    bool cells_unchanged(const pc::TextScreen& screen) const;
    void draw_notice();
    void draw_screen(const pc::TextScreen& screen, const Viewport& view);
    void send(const std::string& bytes);

    HighlightColors highlights_;
    ColorSupport support_;
    Glyphs glyphs_;
    // The terminal's style of every PC text colour on every background.
    std::array<TerminalStyle, 16 * 8> styles_{};
    ScreenWriter writer_;
    int output_fd_;
    Shown shown_;
    bool repaint_all_ = true;
};

}  // namespace terminal
