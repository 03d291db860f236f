#include "hosts/terminal/geometry.h"

#include "pc/text_screen.h"

namespace terminal {

Viewport fit_screen(int terminal_rows, int terminal_columns) {
    if (terminal_rows < MIN_TERMINAL_ROWS || terminal_columns < SCREEN_TERMINAL_COLUMNS) return Viewport{};
    const int rows_shown = terminal_rows < pc::SCREEN_ROWS ? terminal_rows : pc::SCREEN_ROWS;
    return Viewport{
        .fits = true,
        .first_row = pc::SCREEN_ROWS - rows_shown + 1,
        .top = (terminal_rows - rows_shown) / 2,
        .left = (terminal_columns - SCREEN_TERMINAL_COLUMNS) / 2,
    };
}

}  // namespace terminal
