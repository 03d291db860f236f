#include "hosts/terminal/painter.h"

#include <curses.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "hosts/terminal/curses_setup.h"
#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace terminal {

namespace {

// In the game's code page, so that a terminal that cannot show the accents gets the
// letters without them, as it does for the game's own texts. The Czech edition says it in
// English too, for a player who has not chosen a language; the English one only in English.
const char* const notice_lines[] = {
    "Zvětši okno aspoň na 80x24."_k,
    "Please make the window 80x24."_k,
};
constexpr int ENGLISH_NOTICE_LINE = 1;

std::int64_t monotonic_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Writes both pieces whole, in as few calls as the terminal takes them.
void write_all(int fd, std::string_view first, std::string_view second) {
    iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                       {const_cast<char*>(second.data()), second.size()}};
    iovec* piece = pieces;
    int left = second.empty() ? 1 : 2;
    while (left > 0) {
        const ssize_t written = writev(fd, piece, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;  // the terminal has gone; the input's end will tell
        auto done = static_cast<std::size_t>(written);
        while (left > 0 && done >= piece->iov_len) {
            done -= piece->iov_len;
            ++piece;
            --left;
        }
        if (left > 0) {
            piece->iov_base = static_cast<char*>(piece->iov_base) + done;
            piece->iov_len -= done;
        }
    }
}

}  // namespace

Painter::Painter(ColorSupport support, HighlightColors highlights, Glyphs glyphs, TerminalCodes codes, int output_fd)
    : highlights_(highlights),
      support_(support),
      glyphs_(std::move(glyphs)),
      writer_(codes),
      output_fd_(output_fd),
      pacing_(std::move(codes.u7)) {
    for (int text = 0; text < 16; ++text)
        for (int background = 0; background < 8; ++background)
            styles_[text * 8 + background] = terminal_style(text, background, support_, highlights_);
}

bool Painter::fits() const { return fit_screen(terminal_rows(), terminal_columns()).fits; }

void Painter::invalidate() {
    repaint_all_ = true;
    writer_.forget();
}

void Painter::leave() { send(writer_.leave()); }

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

void Painter::send(const std::string& bytes) { write_all(output_fd_, bytes, {}); }

// A frame and, where the pacing asks for one, a status request after it, in one write.
void Painter::send_frame(const std::string& bytes) {
    if (bytes.empty()) return;
    write_all(output_fd_, bytes, pacing_.request_after(bytes.size(), monotonic_ms()));
}

void Painter::status_answered() { pacing_.answered(monotonic_ms()); }

std::int64_t Painter::held_frame_due_ms() const {
    if (!held_) return -1;
    return pacing_.awaiting_answer() ? pacing_.give_up_at_ms() : 0;
}

void Painter::draw_notice() {
    const int first = pc::edition == pc::Edition::english ? ENGLISH_NOTICE_LINE : 0;
    const int count = static_cast<int>(std::size(notice_lines)) - first;
    for (int i = 0; i < count; ++i) {
        const char* line = notice_lines[first + i];
        const int length = static_cast<int>(std::strlen(line));
        const int shown = std::min(length, writer_.columns());
        const int y = (writer_.rows() - count) / 2 + i;
        if (y < 0 || y >= writer_.rows()) continue;
        TerminalCell* row = writer_.frame_row(y) + (writer_.columns() - shown) / 2;
        for (int x = 0; x < shown; ++x) row[x].glyph = glyphs_.of(static_cast<std::uint8_t>(line[x]), pc::Font::game);
    }
    send_frame(writer_.render({}, CursorLook::hidden));
}

void Painter::draw_screen(const pc::TextScreen& screen, const Viewport& view) {
    const int width = cell_width(screen.columns);
    for (int row = view.first_row; row <= pc::SCREEN_ROWS; ++row) {
        TerminalCell* out = writer_.frame_row(view.top + row - view.first_row) + view.left;
        const pc::Cell* cells = screen.row_cells(row);
        for (int column = 0; column < screen.columns; ++column) {
            const pc::Cell& cell = cells[column];
            const TerminalStyle& style = styles_[(cell.text_color & 15) * 8 + (cell.background & 7)];
            // Without colour, text in its own background colour would show where the PC hides it.
            const bool hidden = support_ == ColorSupport::none && (cell.text_color & 15) == (cell.background & 7);
            out[0] = {.glyph = hidden ? L' ' : glyphs_.of(cell.character, screen.font), .style = style};
            if (width == 2) out[1] = {.glyph = L' ', .style = style};
            out += width;
        }
    }
    const bool shown = screen.cursor_type != pc::CURSOR_HIDDEN && screen.cursor_row >= view.first_row;
    const CursorPlace cursor{view.top + screen.cursor_row - view.first_row,
                             view.left + (screen.cursor_column - 1) * width};
    const CursorLook look = !shown                                   ? CursorLook::hidden
                            : screen.cursor_type == pc::CURSOR_SOLID ? CursorLook::solid
                                                                     : CursorLook::normal;
    send_frame(writer_.render(cursor, look));
}

void Painter::present(const pc::TextScreen& screen) {
    if (unchanged(screen)) {
        held_ = false;  // the terminal shows it, or will once it has caught up
        return;
    }
    held_ = !pacing_.may_write(monotonic_ms());
    if (held_) return;
    writer_.resize(terminal_rows(), terminal_columns());
    writer_.clear_frame();
    const Viewport view = fit_screen(terminal_rows(), terminal_columns());
    repaint_all_ = false;
    if (!view.fits) {
        draw_notice();
        shown_.mode = -1;  // drawn again once the window is large enough
        return;
    }
    draw_screen(screen, view);
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
        std::copy_n(screen.row_cells(row), screen.columns, &shown_.cells[(row - 1) * screen.columns]);
    shown_.mode = screen.mode;
    shown_.font = screen.font;
    shown_.cursor_column = screen.cursor_column;
    shown_.cursor_row = screen.cursor_row;
    shown_.cursor_type = screen.cursor_type;
}

}  // namespace terminal
