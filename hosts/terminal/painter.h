// Shows the PC text screen in the terminal, sending only what changed, in one write per
// frame (see screen_writer.h). Needs an ncurses screen set up (see session.h), which
// tells the terminal's size; every call happens on the game's thread.
#pragma once

#include <array>

#include "hosts/terminal/colors.h"
#include "hosts/terminal/geometry.h"
#include "hosts/terminal/glyphs.h"
#include "hosts/terminal/line_pacing.h"
#include "hosts/terminal/screen_writer.h"
#include "pc/text_screen.h"

namespace terminal {

class Painter {
   public:
    Painter(ColorSupport support, HighlightColors highlights, Glyphs glyphs, TerminalCodes codes, int output_fd);

    // Draws the cells, colours and cursor that differ from what the terminal shows, in one
    // write. Returns at once, writing nothing, when nothing changed, and when the terminal
    // has not caught up with what was written (line_pacing.h): the frame is held, and the
    // next present after held_frame_due_ms draws the screen as it is then. A terminal too
    // small for the game gets a notice asking for a larger window instead.
    void present(const pc::TextScreen& screen);

    // The terminal answered a status request.
    void status_answered();
    // The terminal answered the question of its background colour (background_answer.h),
    // asked with the first frame where it clears only in its default background: where
    // that shows black, black is drawn as the default from now on.
    void background_answered(bool black);
    // See Display::held_frame_due_ms.
    std::int64_t held_frame_due_ms() const;
    // Whether the terminal is still to answer a status request.
    bool awaiting_answer() const { return pacing_.awaiting_answer(); }
    // When the game stops waiting for that answer; -1 when none is awaited.
    std::int64_t give_up_at_ms() const { return pacing_.give_up_at_ms(); }

    // The terminal no longer shows what was drawn (its size changed, the shell or a
    // suspension used it): the next present clears it and draws everything anew.
    void invalidate();

    // Before curses gives the terminal away: the attributes off and the cursor shown.
    void leave();

    // Whether the terminal, at its current size, shows the game.
    bool fits() const;

   private:
    // The screen as last drawn. Its cells are kept in the PC screen's own storage order: a
    // row stays where it is stored until it is written again, whatever scrolls.
    struct Shown {
        std::array<pc::Cell, pc::MAX_COLUMNS * pc::SCREEN_ROWS> cells{};
        const pc::TextScreen* screen = nullptr;
        std::uint64_t write_serial = 0;  // the screen's when it was drawn
        int top = 0;
        Viewport view;
        int terminal_rows = 0;
        int terminal_columns = 0;
        bool framed = false;  // the writer's frame holds it, rows placed by `view`
        int mode = -1;
        pc::Font font = pc::Font::builtin;
        int cursor_column = 0;
        int cursor_row = 0;
        int cursor_type = -1;
    };

    bool unchanged(const pc::TextScreen& screen) const;
    bool cells_unchanged(const pc::TextScreen& screen) const;
    bool same_screen(const pc::TextScreen& screen) const;
    void convert_row(const pc::TextScreen& screen, int row, TerminalCell* out) const;
    void frame_screen(const pc::TextScreen& screen, const Viewport& view);
    void keep_shown(const pc::TextScreen& screen);
    void draw_notice();
    void draw_screen(const pc::TextScreen& screen, const Viewport& view);
    void send(const std::string& bytes);
    void send_frame(const std::string& bytes);

    HighlightColors highlights_;
    ColorSupport support_;
    Glyphs glyphs_;
    // The terminal's style of every PC text colour on every background.
    std::array<TerminalStyle, 16 * 8> styles_{};
    ScreenWriter writer_;
    int output_fd_;
    Shown shown_;
    bool repaint_all_ = true;
    LinePacing pacing_;
    bool held_ = false;     // a frame waits for the terminal to catch up
    bool asks_background_;  // the question is still to go, with the first frame
    bool may_draw_black_as_default_;
};

}  // namespace terminal
