// The floor for what a terminal writer sends to show one PC screen after another on an
// xterm (80x25), counted from the screens alone, apart from any writer: for each change,
// the fewest bytes among every way of drawing it that the terminal offers. Cursor moves
// the cheapest way (ESC [ r;c H, ESC [ c G, ESC [ r d, ESC [ n A/B/C/D, ESC [ A/C,
// backspaces, CR, LF, or the cells in between written again); one colour sequence
// (ESC [ 3x m, ESC [ 4x m, or both in one) only where the colours change; blank cells
// compared by their background only; a blank tail cleared with ESC [ K; the screen rolled
// up with line feeds on the bottom row by any number of rows; or the screen cleared
// first, whole (ESC [ H ESC [ 2 J) or from any row down (ESC [ J), in any background, and
// only what is not blank drawn.
// Nothing when nothing changed, and the terminal left showing the same screen.
#pragma once

#include <array>

#include "hosts/terminal/glyphs.h"
#include "pc/text_screen.h"

namespace bench {

struct ShortestStream {
    long bytes = 0;
    long characters = 0;     // UTF-8 bytes of the cells written
    long color_changes = 0;  // colour sequences sent
    long moves = 0;          // bytes of cursor moves
    long scrolled_rows = 0;
    long clears = 0;  // the screen cleared, whole or from a row down

    // What the terminal shows: 80 columns, a 40-column PC cell as its character and a blank.
    struct Shown {
        wchar_t glyph = 0;  // 0: not known yet
        int text_color = -1;
        int background = -1;
    };
    std::array<Shown, 80 * pc::SCREEN_ROWS> shown{};
    int cursor_column = -1;  // from 0; -1 not known
    int cursor_row = -1;
    int text_color = -1;  // the colours the terminal is left in, -1 unknown
    int background = -1;

    // Starts counting afresh from what the terminal shows now.
    void restart_count() { bytes = characters = color_changes = moves = scrolled_rows = clears = 0; }
};

// Adds to `stream` what showing `screen` over what the terminal shows needs.
void add_change(ShortestStream& stream, const pc::TextScreen& screen, const terminal::Glyphs& glyphs);

}  // namespace bench
