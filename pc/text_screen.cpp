#include "pc/text_screen.h"

#include <algorithm>
#include <cstring>

namespace pc {

int mode_columns(int mode) { return mode == 0 || mode == 1 ? 40 : 80; }

void set_mode(TextScreen& screen, int mode) {
    if (mode == screen.mode) return;
    screen.mode = mode;
    screen.columns = mode_columns(mode);
    screen.text_color = 7;
    screen.background = 0;
    clear(screen);
    screen.cursor_column = 1;
    screen.cursor_row = 1;
    screen.cursor_type = CURSOR_NORMAL;
    load_builtin_font(screen);
}

namespace {

// A row of blanks in these colours, to copy whole: three-byte cells filled one at a time
// were much of a turn screen's cost. Each is made the first time it is needed.
const Cell* blank_row(std::uint8_t text_color, std::uint8_t background) {
    constexpr int COLORS = 16 * 8;
    static std::array<std::array<Cell, MAX_COLUMNS>, COLORS + 1> rows{};
    static std::array<bool, COLORS + 1> made{};
    const Cell blank{' ', text_color, background};
    // Colours out of the usual range get the spare row, made anew each time.
    const int index = text_color < 16 && background < 8 ? text_color * 8 + background : COLORS;
    if (!made[index] || !(rows[index][0] == blank)) {
        rows[index].fill(blank);
        made[index] = index != COLORS;
    }
    return rows[index].data();
}

}  // namespace

void clear(TextScreen& screen) {
    // Whole rows copied: much faster than filling three-byte cells one at a time.
    Cell* const first = screen.cells.data();
    std::memcpy(first, blank_row(screen.text_color, screen.background), sizeof(Cell) * MAX_COLUMNS);
    for (int row = 1; row < SCREEN_ROWS; ++row)
        std::memcpy(first + row * MAX_COLUMNS, first, sizeof(Cell) * MAX_COLUMNS);
    screen.top = 0;
    screen.row_serials.fill(++screen.write_serial);
}

void move_cursor(TextScreen& screen, int column, int row) {
    screen.cursor_column = std::clamp(column, 1, screen.columns);
    screen.cursor_row = std::clamp(row, 1, SCREEN_ROWS);
}

void scroll_up(TextScreen& screen, std::uint8_t text_color, std::uint8_t background) {
    // The top row goes round to become the new bottom one.
    screen.top = screen.top + 1 == SCREEN_ROWS ? 0 : screen.top + 1;
    std::memcpy(screen.row_cells(SCREEN_ROWS), blank_row(text_color, background),
                sizeof(Cell) * static_cast<std::size_t>(screen.columns));
    screen.mark_written(SCREEN_ROWS);
}

namespace {

// Moves to the next row, scrolling with a blank row of the given colours at the bottom.
void next_row(TextScreen& screen, std::uint8_t text_color, std::uint8_t background) {
    if (screen.cursor_row < SCREEN_ROWS)
        ++screen.cursor_row;
    else
        scroll_up(screen, text_color, background);
}

void advance(TextScreen& screen, std::uint8_t text_color, std::uint8_t background) {
    if (++screen.cursor_column > screen.columns) {
        screen.cursor_column = 1;
        next_row(screen, text_color, background);
    }
}

}  // namespace

void write_character(TextScreen& screen, std::uint8_t character) {
    screen.at(screen.cursor_column, screen.cursor_row) = Cell{character, screen.text_color, screen.background};
    screen.mark_written(screen.cursor_row);
    advance(screen, screen.text_color, screen.background);
}

static_assert(sizeof(Cell) == 3, "a cell is its character, text colour and background");

void write_characters(TextScreen& screen, const std::uint8_t* characters, std::size_t count) {
    const std::uint8_t text_color = screen.text_color;
    const std::uint8_t background = screen.background;
    while (count > 0) {
        const auto room = static_cast<std::size_t>(screen.columns - screen.cursor_column + 1);
        const std::size_t written = count < room ? count : room;
        Cell* cells = &screen.at(screen.cursor_column, screen.cursor_row);
        // Four bytes a cell, the fourth the next cell's character, written over next: one
        // store a cell instead of three. The last cell of the piece is written alone.
        const std::uint32_t colors =
            static_cast<std::uint32_t>(text_color) << 8 | static_cast<std::uint32_t>(background) << 16;
        auto* bytes = reinterpret_cast<unsigned char*>(cells);
        for (std::size_t i = 0; i + 1 < written; ++i) {
            const std::uint32_t cell = characters[i] | colors;
            std::memcpy(bytes + i * sizeof(Cell), &cell, sizeof cell);
        }
        cells[written - 1] = Cell{characters[written - 1], text_color, background};
        screen.mark_written(screen.cursor_row);
        characters += written;
        count -= written;
        screen.cursor_column += static_cast<int>(written);
        // Past the last column the cursor wraps at once, as after write_character.
        if (screen.cursor_column > screen.columns) {
            screen.cursor_column = 1;
            next_row(screen, text_color, background);
        }
    }
}

void console_line_feed(TextScreen& screen) { next_row(screen, screen.text_color, screen.background); }

void console_carriage_return(TextScreen& screen) { screen.cursor_column = 1; }

void stdout_put(TextScreen& screen, std::uint8_t character) {
    if (character == '\n') {
        screen.cursor_column = 1;
        next_row(screen, 7, 0);
        return;
    }
    screen.at(screen.cursor_column, screen.cursor_row).character = character;
    screen.mark_written(screen.cursor_row);
    advance(screen, 7, 0);
}

void load_font(TextScreen& screen, const std::uint8_t* glyphs_32_bytes_each) {
    std::memcpy(screen.glyphs.data(), glyphs_32_bytes_each, screen.glyphs.size());
    screen.font = Font::game;
}

void load_builtin_font(TextScreen& screen) {
    screen.glyphs.fill(0);
    screen.font = Font::builtin;
}

}  // namespace pc
