// The floor for what a terminal writer sends to show one PC screen after another on an
// xterm (80x25): the bytes of a writer that moves the cursor the cheapest way (ESC [ r;c H,
// ESC [ c G, ESC [ r d, ESC [ n A/B/C/D, ESC [ A/C, backspaces, CR, LF, or the cells in
// between written again), sends one colour sequence (ESC [ 3x m, ESC [ 4x m, or both in
// one) only where the colours change, compares blank cells by their background only,
// clears a blank tail with ESC [ K where that is shorter, rolls the screen up with line
// feeds on the bottom row where the PC's screen scrolled, sends nothing when nothing
// changed, and replays to the same screen.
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
    void restart_count() { bytes = characters = color_changes = moves = scrolled_rows = 0; }
};

// Adds to `stream` what showing `screen` over what the terminal shows needs.
void add_change(ShortestStream& stream, const pc::TextScreen& screen, const terminal::Glyphs& glyphs);

}  // namespace bench
