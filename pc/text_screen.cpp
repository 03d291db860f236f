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

void clear(TextScreen& screen) {
    // One row filled cell by cell, then copied whole into the others: much faster than
    // filling three-byte cells one at a time.
    Cell* const first = screen.cells.data();
    std::fill_n(first, MAX_COLUMNS, Cell{' ', screen.text_color, screen.background});
    for (int row = 1; row < SCREEN_ROWS; ++row)
        std::memcpy(first + row * MAX_COLUMNS, first, sizeof(Cell) * MAX_COLUMNS);
    screen.top = 0;
}

void move_cursor(TextScreen& screen, int column, int row) {
    screen.cursor_column = std::clamp(column, 1, screen.columns);
    screen.cursor_row = std::clamp(row, 1, SCREEN_ROWS);
}

void scroll_up(TextScreen& screen, std::uint8_t text_color, std::uint8_t background) {
    // The top row goes round to become the new bottom one.
    screen.top = screen.top + 1 == SCREEN_ROWS ? 0 : screen.top + 1;
    std::fill_n(screen.row_cells(SCREEN_ROWS), screen.columns, Cell{' ', text_color, background});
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
    advance(screen, screen.text_color, screen.background);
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
