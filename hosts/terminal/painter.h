// Shows the PC text screen in the terminal through ncurses, sending only what changed.
// Needs an ncurses screen set up (see session.h); every call happens on the game's thread.
#pragma once

#include <array>

#include "hosts/terminal/colors.h"
#include "hosts/terminal/geometry.h"
#include "hosts/terminal/glyphs.h"
#include "pc/text_screen.h"

namespace terminal {

class Painter {
   public:
    Painter(ColorSupport support, HighlightColors highlights, Glyphs glyphs);

    // Draws the cells, colours and cursor that differ from what the terminal shows, and
    // flushes once. Returns at once, writing nothing, when nothing changed. A terminal too
    // small for the game gets a notice asking for a larger window instead.
    void present(const pc::TextScreen& screen);

    // The terminal no longer shows what was drawn (its size changed, the shell or a
    // suspension used it): the next present clears it and draws everything anew.
    void invalidate() { repaint_all_ = true; }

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
    void draw_cell(int y, int x, const pc::Cell& cell, pc::Font font, int width);
    int place_cursor(const pc::TextScreen& screen, const Viewport& view);
    void set_cursor_visibility(int visibility);
    short pair_for(short foreground, short background);

    ColorSupport support_;
    HighlightColors highlights_;
    Glyphs glyphs_;
    Shown shown_;
    bool repaint_all_ = true;
    bool showing_notice_ = false;
    int cursor_visibility_ = -1;  // what curs_set was last given
    // Colour pairs are made as the screen first needs them: an 8-colour terminal has one
    // pair fewer than the 64 combinations, and the game uses a handful.
    std::array<short, 17 * 9> pairs_{};  // by (foreground + 1) * 9 + background + 1; 0: none yet
    short next_pair_ = 1;
};

}  // namespace terminal
