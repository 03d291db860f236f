// The fewest bytes a terminal needs to show the change from one PC screen to the next: the
// UTF-8 of every changed cell, one shortest colour sequence (ESC [ 3x m, ESC [ 4x m, or
// both in one) wherever the colour changes between changed cells, and one line feed per
// row the screen scrolled. Cursor moves are not counted there; `with_moves` adds the
// shortest move (ESC [ r;c H, ESC [ n C/D/A/B, backspaces, CR LF) before every changed cell
// the cursor is not already on, the floor for any host that updates cells in place.
#pragma once

#include "hosts/terminal/glyphs.h"
#include "pc/text_screen.h"

namespace bench {

struct ShortestStream {
    long bytes = 0;
    long characters = 0;     // UTF-8 bytes of the changed cells
    long color_changes = 0;  // colour sequences needed
    long scrolled_rows = 0;
    long with_moves = 0;    // bytes, with the cursor moves too
    int cursor_column = 0;  // where the cursor is left, 0 unknown
    int cursor_row = 0;
    int text_color = -1;  // the colours the terminal is left in, -1 unknown
    int background = -1;
};

// Adds to `stream` what showing `after` over `before` needs.
void add_change(ShortestStream& stream, const pc::TextScreen& before, const pc::TextScreen& after,
                const terminal::Glyphs& glyphs);

}  // namespace bench
