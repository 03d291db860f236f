// The picture a VGA card makes of the PC's text screen: 720x400 pixels, 25 rows of cells
// 16 pixels high; 80 cells of 9 pixels, or in 40 columns 40 cells of 18, every pixel
// doubled, so that both modes fill the same picture. No window, no OS: the window, the
// browser and the script host's pictures all draw with this.
#pragma once

#include <array>
#include <cstdint>

#include "hosts/vga/palette.h"
#include "pc/text_screen.h"

namespace vga {

inline constexpr int PICTURE_WIDTH = 720;
inline constexpr int PICTURE_HEIGHT = 400;
inline constexpr int CELL_WIDTH = 9;  // in 80 columns
inline constexpr int CELL_HEIGHT = 16;

// The cursor's scan lines within a cell: the normal underline is lines 13 and 14, the VGA
// BIOS's default for 16-line characters; the solid block fills the cell.
struct CursorLines {
    int first;
    int last;
};
CursorLines cursor_lines(int cursor_type);

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width == 0 || height == 0; }
};

// The smallest rectangle that holds both: what a host still has to show after two draws.
PixelRect joined(const PixelRect& a, const PixelRect& b);

// The picture and what it was drawn from, so that the next draw redraws only the cells
// that changed. About 1.2 MB: keep it on the heap.
struct Raster {
    std::array<Pixel, PICTURE_WIDTH * PICTURE_HEIGHT> pixels{};  // row-major
    bool drawn = false;                                          // false: the next draw draws every cell
    int columns = 0;
    std::array<pc::Cell, pc::MAX_COLUMNS * pc::SCREEN_ROWS> cells{};
    std::array<std::uint8_t, 256 * CELL_HEIGHT> font{};  // the glyph rows the cells were drawn with
    int cursor_cell = -1;                                // where a lit cursor was drawn; -1 none
    int cursor_type = pc::CURSOR_HIDDEN;
};

struct DrawResult {
    int cells_drawn = 0;
    PixelRect changed;  // all the pixels that may differ from before, one rectangle
};

// Brings the picture up to date with `screen`. The cursor is drawn when the screen shows it
// (cursor type not hidden) and `cursor_lit` says it is in the lit half of its blink, in the
// foreground colour of the cell under it, across all nine pixel columns. A change of mode
// or of the font redraws everything; otherwise only the cells whose character or colours
// changed, and the cells the cursor leaves and enters.
DrawResult draw(Raster& raster, const pc::TextScreen& screen, bool cursor_lit);

}  // namespace vga
