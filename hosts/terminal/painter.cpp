#include "hosts/terminal/painter.h"

#include <curses.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "pc/kamenicky.h"

namespace terminal {

namespace {

// In the game's code page, so that a terminal that cannot show the accents gets the
// letters without them, as it does for the game's own texts.
const char* const notice_lines[] = {
    "Zvětši okno aspoň na 80x24."_k,
    "Please make the window 80x24."_k,
};

}  // namespace

Painter::Painter(ColorSupport support, HighlightColors highlights, Glyphs glyphs)
    : support_(support), highlights_(highlights), glyphs_(std::move(glyphs)) {}

bool Painter::fits() const { return fit_screen(LINES, COLS).fits; }

// What is shown is kept row after row, however the PC's screen stores its rows.
bool Painter::cells_unchanged(const pc::TextScreen& screen) const {
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        const pc::Cell* cells = screen.row_cells(row);
        if (!std::equal(cells, cells + screen.columns, &shown_.cells[(row - 1) * screen.columns])) return false;
    }
    return true;
}

bool Painter::unchanged(const pc::TextScreen& screen) const {
    return !repaint_all_ && screen.mode == shown_.mode && screen.font == shown_.font &&
           screen.cursor_column == shown_.cursor_column && screen.cursor_row == shown_.cursor_row &&
           screen.cursor_type == shown_.cursor_type && cells_unchanged(screen);
}

short Painter::pair_for(short foreground, short background) {
    short& pair = pairs_[(foreground + 1) * 9 + background + 1];
    if (pair == 0 && next_pair_ < COLOR_PAIRS) {
        init_pair(next_pair_, foreground, background);
        pair = next_pair_++;
    }
    return pair;  // 0, the terminal's default colours, only once every pair is taken
}

void Painter::draw_cell(int y, int x, const pc::Cell& cell, pc::Font font, int width) {
    const TerminalStyle style = terminal_style(cell.text_color, cell.background, support_, highlights_);
    const attr_t attributes = (style.bold ? A_BOLD : 0) | (style.reverse ? A_REVERSE : 0);
    const short pair = support_ == ColorSupport::none ? 0 : pair_for(style.foreground, style.background);
    // Without colour, text in its own background colour would show where the PC hides it.
    const bool hidden = support_ == ColorSupport::none && (cell.text_color & 15) == (cell.background & 7);
    wchar_t text[2] = {hidden ? L' ' : glyphs_.of(cell.character, font), 0};
    cchar_t shown;
    setcchar(&shown, text, attributes, pair, nullptr);
    mvwadd_wch(stdscr, y, x, &shown);
    if (width == 2) {
        text[0] = L' ';
        setcchar(&shown, text, attributes, pair, nullptr);
        mvwadd_wch(stdscr, y, x + 1, &shown);
    }
}

void Painter::set_cursor_visibility(int visibility) {
    if (visibility == cursor_visibility_) return;
    curs_set(visibility);
    cursor_visibility_ = visibility;
}

// Moves the terminal's cursor to the PC's and returns the visibility it needs. A cursor
// that curses would leave anywhere is hidden first, so that it never shows there.
int Painter::place_cursor(const pc::TextScreen& screen, const Viewport& view) {
    const bool shown = screen.cursor_type != pc::CURSOR_HIDDEN && screen.cursor_row >= view.first_row;
    leaveok(stdscr, !shown);
    if (!shown) {
        set_cursor_visibility(0);
        return 0;
    }
    wmove(stdscr, view.top + screen.cursor_row - view.first_row,
          view.left + (screen.cursor_column - 1) * cell_width(screen.columns));
    return screen.cursor_type == pc::CURSOR_SOLID ? 2 : 1;
}

void Painter::draw_notice() {
    werase(stdscr);
    leaveok(stdscr, TRUE);
    set_cursor_visibility(0);
    const int count = static_cast<int>(std::size(notice_lines));
    for (int i = 0; i < count; ++i) {
        const int length = static_cast<int>(std::strlen(notice_lines[i]));
        const int shown = std::min(length, COLS);
        const int y = (LINES - count) / 2 + i;
        if (y < 0 || y >= LINES) continue;
        for (int x = 0; x < shown; ++x) {
            const wchar_t text[2] = {glyphs_.of(static_cast<std::uint8_t>(notice_lines[i][x]), pc::Font::game), 0};
            cchar_t cell;
            setcchar(&cell, text, A_NORMAL, 0, nullptr);
            mvwadd_wch(stdscr, y, (COLS - shown) / 2 + x, &cell);
        }
    }
    if (repaint_all_) clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
    repaint_all_ = false;
    showing_notice_ = true;
}

void Painter::present(const pc::TextScreen& screen) {
    if (unchanged(screen)) return;
    const Viewport view = fit_screen(LINES, COLS);
    if (!view.fits) {
        if (repaint_all_ || !showing_notice_) draw_notice();
        return;
    }
    const bool everything = repaint_all_ || showing_notice_ || screen.mode != shown_.mode || screen.font != shown_.font;
    if (everything) werase(stdscr);
    const int width = cell_width(screen.columns);
    for (int row = view.first_row; row <= pc::SCREEN_ROWS; ++row) {
        const int y = view.top + row - view.first_row;
        const pc::Cell* cells = screen.row_cells(row);
        const pc::Cell* shown = &shown_.cells[(row - 1) * screen.columns];
        for (int column = 1; column <= screen.columns; ++column) {
            const pc::Cell& cell = cells[column - 1];
            if (everything || cell != shown[column - 1])
                draw_cell(y, view.left + (column - 1) * width, cell, screen.font, width);
        }
    }
    const int cursor_visibility = place_cursor(screen, view);
    if (repaint_all_) clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
    set_cursor_visibility(cursor_visibility);  // once the cursor stands in its place

    for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
        std::copy_n(screen.row_cells(row), screen.columns, &shown_.cells[(row - 1) * screen.columns]);
    shown_.mode = screen.mode;
    shown_.font = screen.font;
    shown_.cursor_column = screen.cursor_column;
    shown_.cursor_row = screen.cursor_row;
    shown_.cursor_type = screen.cursor_type;
    repaint_all_ = false;
    showing_notice_ = false;
}

}  // namespace terminal
