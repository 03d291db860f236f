#include "bench/shortest_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace bench {

namespace {

constexpr int COLUMNS = 80;
constexpr int ROWS = pc::SCREEN_ROWS;
using Shown = ShortestStream::Shown;

int utf8_length(wchar_t c) {
    const auto code = static_cast<unsigned>(c);
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool blank(const Shown& cell) { return cell.glyph == L' '; }

bool same_look(const Shown& a, const Shown& b) {
    if (a.glyph == 0 || b.glyph == 0) return false;
    if (blank(a) || blank(b)) return blank(a) && blank(b) && a.background == b.background;
    return a.glyph == b.glyph && a.text_color == b.text_color && a.background == b.background;
}

std::uint64_t row_hash(const Shown* cells) {
    std::uint64_t hash = 14695981039346656037ull;
    for (int column = 0; column < COLUMNS; ++column) {
        const Shown& cell = cells[column];
        hash = (hash ^ static_cast<std::uint64_t>(cell.glyph)) * 1099511628211ull;
        hash = (hash ^ static_cast<std::uint64_t>(blank(cell) ? 99 : cell.text_color)) * 1099511628211ull;
        hash = (hash ^ static_cast<std::uint64_t>(cell.background + 1)) * 1099511628211ull;
    }
    return hash;
}

int digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

struct Writer {
    ShortestStream& s;
    const std::array<Shown, COLUMNS * ROWS>& want;

    Shown& at(int row, int column) { return s.shown[row * COLUMNS + column]; }

    // Bytes that write cells [from, to) of `row` again as they are, -1 if their colours
    // differ from the terminal's.
    int rewrite_cost(int row, int from, int to) {
        int cost = 0;
        for (int column = from; column < to; ++column) {
            const Shown& cell = at(row, column);
            if (cell.glyph == 0 || cell.background != s.background) return -1;
            if (!blank(cell) && cell.text_color != s.text_color) return -1;
            cost += utf8_length(cell.glyph);
        }
        return cost;
    }

    int horizontal_cost(int row, int from, int to) {
        if (from == to) return 0;
        int best = 3 + digits(to + 1);  // ESC [ c G
        if (to > from) {
            const int n = to - from;
            best = std::min(best, n == 1 ? 3 : 3 + digits(n));
            const int rewrite = rewrite_cost(row, from, to);
            if (rewrite >= 0) best = std::min(best, rewrite);
        } else {
            const int n = from - to;
            best = std::min({best, n, 3 + digits(n)});  // backspaces, ESC [ n D
        }
        return best;
    }

    int vertical_cost(int from, int to) {
        if (from == to) return 0;
        const int n = std::abs(to - from);
        int best = 3 + digits(to + 1);  // ESC [ r d
        if (to > from)
            best = std::min({best, n, 3 + digits(n)});  // line feeds, ESC [ n B
        else
            best = std::min({best, 3 * n, 3 + digits(n)});  // ESC [ A, ESC [ n A
        return best;
    }

    void move(int row, int column) {
        if (s.cursor_row == row && s.cursor_column == column) return;
        int best = 4 + digits(row + 1) + digits(column + 1);  // ESC [ r ; c H
        if (s.cursor_row >= 0) {
            const int v = vertical_cost(s.cursor_row, row);
            best = std::min(best, v + horizontal_cost(row, s.cursor_column, column));
            best = std::min(best, 1 + v + horizontal_cost(row, 0, column));  // CR first
        }
        s.moves += best;
        s.bytes += best;
        s.cursor_row = row;
        s.cursor_column = column;
    }

    void colours(const Shown& cell) {
        const bool text = !blank(cell) && cell.text_color != s.text_color;
        const bool background = cell.background != s.background;
        if (!text && !background) return;
        ++s.color_changes;
        s.bytes += text && background ? 8 : 5;
        if (text) s.text_color = cell.text_color;
        s.background = cell.background;
    }

    void put(int row, int column) {
        const Shown& cell = want[row * COLUMNS + column];
        move(row, column);
        colours(cell);
        const int length = utf8_length(cell.glyph);
        s.characters += length;
        s.bytes += length;
        at(row, column) = {cell.glyph, s.text_color, s.background};
        // Past the last column, the cursor's place is left unknown.
        s.cursor_column = column + 1 < COLUMNS ? column + 1 : -1;
        s.cursor_row = column + 1 < COLUMNS ? row : -1;
    }

    void scroll() {
        std::array<std::uint64_t, ROWS> was{};
        std::array<std::uint64_t, ROWS> now{};
        for (int row = 0; row < ROWS; ++row) {
            was[row] = row_hash(&s.shown[row * COLUMNS]);
            now[row] = row_hash(&want[row * COLUMNS]);
        }
        int best = 0;
        int best_kept = 0;
        for (int row = 0; row < ROWS; ++row) best_kept += was[row] == now[row] ? 1 : 0;
        for (int shift = 1; shift < ROWS && ROWS - shift > best_kept; ++shift) {
            int kept = 0;
            for (int row = 0; row + shift < ROWS; ++row) kept += was[row + shift] == now[row] ? 1 : 0;
            if (kept > best_kept) {
                best = shift;
                best_kept = kept;
            }
        }
        if (best == 0) return;
        move(ROWS - 1, s.cursor_row == ROWS - 1 ? s.cursor_column : 0);
        s.bytes += best;
        s.scrolled_rows += best;
        std::move(s.shown.begin() + best * COLUMNS, s.shown.end(), s.shown.begin());
        // The terminal fills the rows rolled in with its current background.
        std::fill(s.shown.end() - best * COLUMNS, s.shown.end(), Shown{L' ', s.text_color, s.background});
    }

    void row(int row) {
        const Shown* cells = &want[row * COLUMNS];
        int tail = COLUMNS;
        while (tail > 0 && blank(cells[tail - 1]) && cells[tail - 1].background == cells[COLUMNS - 1].background)
            --tail;
        int tail_first = -1;
        int tail_last = -1;
        for (int column = tail; column < COLUMNS; ++column) {
            if (same_look(cells[column], at(row, column))) continue;
            if (tail_first < 0) tail_first = column;
            tail_last = column;
        }
        const bool erase = tail_first >= 0 && tail_last - tail_first + 1 > 3;
        const int end = erase ? tail_first : COLUMNS;
        for (int column = 0; column < end; ++column)
            if (!same_look(cells[column], at(row, column))) put(row, column);
        if (!erase) return;
        move(row, tail_first);
        colours(cells[COLUMNS - 1]);
        s.bytes += 3;  // ESC [ K
        for (int column = tail_first; column < COLUMNS; ++column) at(row, column) = {L' ', s.text_color, s.background};
    }
};

}  // namespace

void add_change(ShortestStream& stream, const pc::TextScreen& screen, const terminal::Glyphs& glyphs) {
    std::array<Shown, COLUMNS * ROWS> want{};
    const int width = COLUMNS / screen.columns;
    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= screen.columns; ++column) {
            const pc::Cell& cell = screen.at(column, row);
            Shown& shown = want[(row - 1) * COLUMNS + (column - 1) * width];
            shown = {glyphs.of(cell.character, screen.font), cell.text_color, cell.background};
            if (width == 2) (&shown)[1] = {L' ', cell.text_color, cell.background};
        }
    }
    if (stream.shown[0].glyph == 0) {
        // A terminal not drawn on yet is cleared first (ESC [ H ESC [ 2 J), in the background
        // most cells have.
        std::array<int, 8> counts{};
        for (const Shown& cell : want) ++counts[cell.background & 7];
        const int background = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        ++stream.color_changes;
        stream.bytes += 7 + 5;
        stream.background = background;
        std::fill(stream.shown.begin(), stream.shown.end(), Shown{L' ', -1, background});
        stream.cursor_row = stream.cursor_column = 0;
    }
    Writer writer{stream, want};
    writer.scroll();
    for (int row = 0; row < ROWS; ++row) writer.row(row);
}

}  // namespace bench
