// The PC's colour text screen: mode 1 (40x25) and mode 3 (80x25), one cell per position.
// Everything here works on a TextScreen value, so the rules can be tested without a host.
// Columns and rows are counted from 1, as the game counts them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int MAX_COLUMNS = 80;

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t text_color = 7;  // 0-15
    std::uint8_t background = 0;  // 0-7
    bool operator==(const Cell&) const = default;
};

// Cursor types as the game sets them: 0 hidden, 2 the normal underline; 1 is the solid block.
enum CursorType : int { CURSOR_HIDDEN = 0, CURSOR_SOLID = 1, CURSOR_NORMAL = 2 };

enum class Font : std::uint8_t { builtin, game };

// The rows are a ring: scrolling up moves `top` on instead of copying every row, so a
// screen is read through at() or row_cells(), never by its storage's order.
//
// Each row also carries the serial of the last write to it: every write, clear and the
// blank row a scroll brings in takes the next serial, and a row scrolled up keeps its own.
// A reader that notes write_serial when it looks finds the rows written since then as
// those with a greater one (written_since), each reader on its own, whatever others do.
struct TextScreen {
    int mode = 3;
    int columns = 80;
    std::array<Cell, MAX_COLUMNS * SCREEN_ROWS> cells{};  // rows of `columns` cells, from `top`
    int top = 0;                                          // the storage row shown as row 1
    int cursor_column = 1;
    int cursor_row = 1;
    int cursor_type = CURSOR_NORMAL;
    std::uint8_t text_color = 7;
    std::uint8_t background = 0;
    Font font = Font::builtin;
    std::uint64_t write_serial = 0;                        // the last serial given to a row
    std::array<std::uint64_t, SCREEN_ROWS> row_serials{};  // by storage row, as `cells`
    std::array<std::uint8_t, 256 * 32> glyphs{};           // the loaded font, 32 bytes a glyph

    // Row `row` (from 1): its `columns` cells one after another.
    const Cell* row_cells(int row) const { return &cells[storage_row(row) * columns]; }
    Cell* row_cells(int row) { return &cells[storage_row(row) * columns]; }
    const Cell& at(int column, int row) const { return row_cells(row)[column - 1]; }
    Cell& at(int column, int row) { return row_cells(row)[column - 1]; }

    // Whether row `row` (from 1) was written after the moment a reader noted `serial`.
    bool written_since(int row, std::uint64_t serial) const { return row_serials[storage_row(row)] > serial; }
    // Notes a write to row `row` (from 1): its cells are what the game put there now.
    void mark_written(int row) { row_serials[storage_row(row)] = ++write_serial; }

    int storage_row(int row) const {
        const int stored = top + row - 1;
        return stored >= SCREEN_ROWS ? stored - SCREEN_ROWS : stored;
    }
};

// Width of a text mode: modes 0 and 1 are 40 columns, every other mode 80.
int mode_columns(int mode);

// Sets a text mode. Only a real change clears the screen (light grey on black), homes the
// cursor, shows the normal cursor and puts the built-in font back; the same mode again
// leaves everything as it is.
void set_mode(TextScreen& screen, int mode);

// Fills the whole screen with blanks in the current colours; the cursor does not move.
void clear(TextScreen& screen);

// Out-of-range positions are clamped to the screen.
void move_cursor(TextScreen& screen, int column, int row);

// The BIOS teletype: writes at the cursor in the current colours and moves right; after the
// last column the cursor wraps at once to column 1 of the next row, and passing the bottom
// row scrolls the screen up, the new row blank in the current colours.
void write_character(TextScreen& screen, std::uint8_t character);

// The teletype writing `count` characters one after another, exactly as write_character
// would, a row at a time.
void write_characters(TextScreen& screen, const std::uint8_t* characters, std::size_t count);

// Console line feed: one row down in the same column; on the bottom row the screen scrolls
// up and the new bottom row is blank in the current colours.
void console_line_feed(TextScreen& screen);
void console_carriage_return(TextScreen& screen);

// What the standard output stream does on the screen. A line break goes to column 1 of the
// next row, scrolling on the bottom row with the new row blank on black. Other characters
// are written as the teletype writes them, keeping each cell's colours.
void stdout_put(TextScreen& screen, std::uint8_t character);

// Scrolls everything up one row and blanks the bottom row in the given colours.
void scroll_up(TextScreen& screen, std::uint8_t text_color, std::uint8_t background);

void load_font(TextScreen& screen, const std::uint8_t* glyphs_32_bytes_each);
void load_builtin_font(TextScreen& screen);

}  // namespace pc
