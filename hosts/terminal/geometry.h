// Where the 25 rows of the PC screen sit in a terminal of a given size.
#pragma once

namespace terminal {

// Both text modes take 80 terminal columns: in 40-column mode each cell is drawn twice
// as wide, so the picture keeps its shape.
inline constexpr int SCREEN_TERMINAL_COLUMNS = 80;
// 80x24 is the most common default terminal; the game loses its top row there.
inline constexpr int MIN_TERMINAL_ROWS = 24;

struct Viewport {
    bool fits = false;  // false: too small, the game is hidden behind a notice
    int first_row = 1;  // the first PC row shown, counted from 1
    int top = 0;        // terminal row of first_row, counted from 0
    int left = 0;       // terminal column of PC column 1, counted from 0
    bool operator==(const Viewport&) const = default;
};

// Centres the screen in a larger terminal. With fewer than 25 rows the top rows are the
// ones given up: the game writes from the bottom line upwards.
Viewport fit_screen(int terminal_rows, int terminal_columns);

// Terminal columns one PC cell takes in a screen `pc_columns` wide (40 or 80).
inline int cell_width(int pc_columns) { return SCREEN_TERMINAL_COLUMNS / pc_columns; }

}  // namespace terminal
