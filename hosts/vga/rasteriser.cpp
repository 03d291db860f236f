#include "hosts/vga/rasteriser.h"

#include <algorithm>
#include <cstring>

#include "hosts/vga/glyph_rows.h"

namespace vga {

namespace {

// Copies the font the screen holds into `font`; true when that changed anything.
bool take_font(std::array<std::uint8_t, 256 * CELL_HEIGHT>& font, const pc::TextScreen& screen) {
    bool changed = false;
    for (int code = 0; code < 256; ++code) {
        const std::uint8_t* rows = glyph_rows(screen, static_cast<std::uint8_t>(code));
        std::uint8_t* kept = &font[code * CELL_HEIGHT];
        if (std::memcmp(kept, rows, CELL_HEIGHT) != 0) {
            std::memcpy(kept, rows, CELL_HEIGHT);
            changed = true;
        }
    }
    return changed;
}

int cursor_cell_of(const pc::TextScreen& screen, bool lit) {
    if (screen.cursor_type == pc::CURSOR_HIDDEN || !lit) return -1;
    if (screen.cursor_column < 1 || screen.cursor_column > screen.columns) return -1;
    if (screen.cursor_row < 1 || screen.cursor_row > pc::SCREEN_ROWS) return -1;
    return (screen.cursor_row - 1) * screen.columns + (screen.cursor_column - 1);
}

// One cell, from the glyph rows in `font`; `cursor` the cursor's lines or nullptr.
void draw_cell(Raster& raster, int index, const pc::Cell& cell, const CursorLines* cursor) {
    const int column = index % raster.columns;
    const int row = index / raster.columns;
    const int doubling = PICTURE_WIDTH / (raster.columns * CELL_WIDTH);
    const Pixel foreground = palette[cell.text_color & 15];
    const Pixel background = palette[cell.background & 7];
    const std::uint8_t* glyph = &raster.font[cell.character * CELL_HEIGHT];
    const bool ninth_repeats = repeats_eighth_column(cell.character);
    Pixel* line = &raster.pixels[(row * CELL_HEIGHT) * PICTURE_WIDTH + column * CELL_WIDTH * doubling];
    for (int y = 0; y < CELL_HEIGHT; ++y, line += PICTURE_WIDTH) {
        // Nine bits, the leftmost pixel highest.
        unsigned bits = static_cast<unsigned>(glyph[y]) << 1;
        if (ninth_repeats) bits |= (bits >> 1) & 1u;
        if (cursor != nullptr && y >= cursor->first && y <= cursor->last) bits = 0x1FF;
        Pixel* out = line;
        for (int x = CELL_WIDTH - 1; x >= 0; --x) {
            const Pixel pixel = (bits >> x) & 1u ? foreground : background;
            for (int d = 0; d < doubling; ++d) *out++ = pixel;
        }
    }
}

void include(PixelRect& into, const PixelRect& cell) {
    if (into.empty()) {
        into = cell;
        return;
    }
    const int right = std::max(into.x + into.width, cell.x + cell.width);
    const int bottom = std::max(into.y + into.height, cell.y + cell.height);
    into.x = std::min(into.x, cell.x);
    into.y = std::min(into.y, cell.y);
    into.width = right - into.x;
    into.height = bottom - into.y;
}

PixelRect cell_rect(int index, int columns) {
    const int width = PICTURE_WIDTH / columns;
    return {.x = index % columns * width, .y = index / columns * CELL_HEIGHT, .width = width, .height = CELL_HEIGHT};
}

}  // namespace

CursorLines cursor_lines(int cursor_type) {
    if (cursor_type == pc::CURSOR_SOLID) return {0, CELL_HEIGHT - 1};
    return {13, 14};
}

DrawResult draw(Raster& raster, const pc::TextScreen& screen, bool cursor_lit) {
    const int columns = screen.columns == 40 ? 40 : pc::MAX_COLUMNS;
    const bool font_changed = take_font(raster.font, screen);
    const bool everything = !raster.drawn || raster.columns != columns || font_changed;
    const int cursor_cell = cursor_cell_of(screen, cursor_lit);
    const bool cursor_changed = cursor_cell != raster.cursor_cell || screen.cursor_type != raster.cursor_type;
    const CursorLines lines = cursor_lines(screen.cursor_type);
    raster.columns = columns;

    DrawResult result;
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        const pc::Cell* const cells = screen.row_cells(row);
        for (int column = 0; column < columns; ++column) {
            const int index = (row - 1) * columns + column;
            const pc::Cell& cell = cells[column];
            const bool under_cursor = cursor_changed && (index == cursor_cell || index == raster.cursor_cell);
            if (!everything && !under_cursor && cell == raster.cells[index]) continue;
            raster.cells[index] = cell;
            draw_cell(raster, index, cell, index == cursor_cell ? &lines : nullptr);
            ++result.cells_drawn;
            include(result.changed, cell_rect(index, columns));
        }
    }
    raster.drawn = true;
    raster.cursor_cell = cursor_cell;
    raster.cursor_type = screen.cursor_type;
    return result;
}

PixelRect joined(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {.x = x, .y = y, .width = right - x, .height = bottom - y};
}

}  // namespace vga
