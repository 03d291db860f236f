#include "hosts/pointer/click.h"

#include <algorithm>

#include "hosts/pointer/cell_key.h"
#include "pc/key_codes.h"

namespace pointer {

std::optional<Position> cell_at(double x, double y, int columns) {
    // Written so that NaN, which compares false with everything, is off the picture too.
    if (!(x >= 0 && x < 1 && y >= 0 && y < 1)) return std::nullopt;
    // min: just below 1, the product may round up to the edge itself.
    return Position{.column = std::min(static_cast<int>(x * columns) + 1, columns),
                    .row = std::min(static_cast<int>(y * pc::SCREEN_ROWS) + 1, pc::SCREEN_ROWS)};
}

std::optional<pc::KeyCode> click_key(const pc::TextScreen& screen, double x, double y) {
    const std::optional<Position> cell = cell_at(x, y, screen.columns);
    if (!cell) return std::nullopt;
    return key_at_cell(screen, cell->column, cell->row).value_or(pc::KEYCODE_SPACE);
}

}  // namespace pointer
