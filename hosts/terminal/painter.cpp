#include "hosts/terminal/painter.h"

#include <curses.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

#include "hosts/terminal/background_answer.h"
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
      pacing_(codes.u7),
      // Asked only of a terminal that answers status requests: one that knows no questions
      // might show it.
      asks_background_(!codes.bce && support != ColorSupport::none && !codes.u7.empty()),
      may_draw_black_as_default_(asks_background_) {
    for (int text = 0; text < 16; ++text)
        for (int background = 0; background < 8; ++background)
            styles_[text * 8 + background] = terminal_style(text, background, support_, highlights_);
}

bool Painter::fits() const { return fit_screen(terminal_rows(), terminal_columns()).fits; }

void Painter::invalidate() {
    repaint_all_ = true;
    shown_.framed = false;
    writer_.forget();
}

void Painter::leave() { send(writer_.leave()); }

// Whether the rows the screen has not written since it was drawn are still as drawn, only
// moved up where it scrolled: the same screen, its serials gone on, in the same mode and font.
bool Painter::same_screen(const pc::TextScreen& screen) const {
    return shown_.screen == &screen && screen.write_serial >= shown_.write_serial && screen.mode == shown_.mode &&
           screen.font == shown_.font;
}

// Row by row as shown; only the rows written since are compared where nothing scrolled.
bool Painter::cells_unchanged(const pc::TextScreen& screen) const {
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        const int stored = screen.storage_row(row);
        const int stored_then = (shown_.top + row - 1) % pc::SCREEN_ROWS;
        if (stored == stored_then && !screen.written_since(row, shown_.write_serial)) continue;
        const pc::Cell* cells = screen.row_cells(row);
        if (!std::equal(cells, cells + screen.columns, &shown_.cells[stored_then * screen.columns])) return false;
    }
    return true;
}

bool Painter::unchanged(const pc::TextScreen& screen) const {
    return !repaint_all_ && same_screen(screen) && screen.cursor_column == shown_.cursor_column &&
           screen.cursor_row == shown_.cursor_row && screen.cursor_type == shown_.cursor_type &&
           cells_unchanged(screen);
}

void Painter::send(const std::string& bytes) { write_all(output_fd_, bytes, {}); }

// A frame and, where the pacing asks for one, a status request after it, in one write.
void Painter::send_frame(const std::string& bytes) {
    if (bytes.empty()) return;
    if (asks_background_) {
        asks_background_ = false;
        write_all(output_fd_, BACKGROUND_QUESTION, {});
    }
    write_all(output_fd_, bytes, pacing_.request_after(bytes.size(), monotonic_ms()));
}

void Painter::status_answered() { pacing_.answered(monotonic_ms()); }

void Painter::background_answered(bool black) {
    if (!black || !may_draw_black_as_default_) return;
    may_draw_black_as_default_ = false;
    for (TerminalStyle& style : styles_)
        if (style.background == 0 && !style.reverse) style.background = -1;
    writer_.default_background_shows_black();
    // Every row converted again at the next present; only what looks different is sent.
    shown_.framed = false;
    repaint_all_ = true;
}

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

void Painter::convert_row(const pc::TextScreen& screen, int row, TerminalCell* out) const {
    const int width = cell_width(screen.columns);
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

// Puts the screen into the writer's frame. Where the frame holds the screen as last drawn,
// only the rows written since are converted, and the rest moved up as far as it scrolled;
// anything else (another mode, font, size or screen, a notice, a repaint) converts it all.
void Painter::frame_screen(const pc::TextScreen& screen, const Viewport& view) {
    const bool kept = shown_.framed && same_screen(screen) && view == shown_.view &&
                      writer_.rows() == shown_.terminal_rows && writer_.columns() == shown_.terminal_columns;
    if (!kept) writer_.clear_frame();
    // The rows not written since were `moved` rows further down when drawn: each scroll
    // brings in a bottom row, written, so fewer than a screen's scrolls are told by `top`.
    const int moved = (screen.top - shown_.top + pc::SCREEN_ROWS) % pc::SCREEN_ROWS;
    for (int row = view.first_row; row <= pc::SCREEN_ROWS; ++row) {
        const int y = view.top + row - view.first_row;
        if (kept && !screen.written_since(row, shown_.write_serial)) {
            if (moved == 0) continue;
            if (row + moved <= pc::SCREEN_ROWS) {
                const TerminalCell* from = std::as_const(writer_).frame_row(y + moved) + view.left;
                std::copy_n(from, SCREEN_TERMINAL_COLUMNS, writer_.frame_row(y) + view.left);
                continue;
            }
        }
        convert_row(screen, row, writer_.frame_row(y) + view.left);
    }
}

// The drawn screen's cells, in its storage order: only the rows written since change there.
void Painter::keep_shown(const pc::TextScreen& screen) {
    const bool kept = shown_.framed && same_screen(screen);
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (kept && !screen.written_since(row, shown_.write_serial)) continue;
        const int stored = screen.storage_row(row);
        std::copy_n(screen.row_cells(row), screen.columns, &shown_.cells[stored * screen.columns]);
    }
}

void Painter::draw_screen(const pc::TextScreen& screen, const Viewport& view) {
    const int width = cell_width(screen.columns);
    frame_screen(screen, view);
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
    const Viewport view = fit_screen(terminal_rows(), terminal_columns());
    repaint_all_ = false;
    if (!view.fits) {
        writer_.clear_frame();
        draw_notice();
        shown_.mode = -1;  // drawn again once the window is large enough
        shown_.framed = false;
        return;
    }
    draw_screen(screen, view);
    keep_shown(screen);
    shown_.screen = &screen;
    shown_.write_serial = screen.write_serial;
    shown_.top = screen.top;
    shown_.view = view;
    shown_.terminal_rows = writer_.rows();
    shown_.terminal_columns = writer_.columns();
    shown_.framed = true;
    shown_.mode = screen.mode;
    shown_.font = screen.font;
    shown_.cursor_column = screen.cursor_column;
    shown_.cursor_row = screen.cursor_row;
    shown_.cursor_type = screen.cursor_type;
}

}  // namespace terminal
