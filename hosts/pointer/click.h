// What a click in the window or a tap on the page presses: the picture is a keyboard too.
// Both hosts call this one rule, so that a click and a tap on the same spot do the same.
#pragma once

#include <optional>

#include "pc/keyboard.h"
#include "pc/text_screen.h"

namespace pointer {

// A cell of the screen, counted from 1.
struct Position {
    int column = 1;
    int row = 1;
    bool operator==(const Position&) const = default;
};

// The cell under the point (x, y) of the picture of a screen `columns` wide (40 or 80),
// each from 0 at its left or top edge to 1 at its right or bottom one; nothing off the
// picture (x or y below 0, or 1 and above).
std::optional<Position> cell_at(double x, double y, int columns);

// The key a click or tap at (x, y) of the picture of `screen` presses (same units as
// cell_at): on a command, an exit or a lettered menu entry its key (key_at_cell), anywhere
// else on the picture Space, which ends the title, the intro and every wait for a key.
// Nothing off the picture.
std::optional<pc::KeyCode> click_key(const pc::TextScreen& screen, double x, double y);

}  // namespace pointer
