#include "bench/shortest_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace bench {

namespace {

constexpr int COLUMNS = 80;
constexpr int ROWS = pc::SCREEN_ROWS;
using Shown = ShortestStream::Shown;
using Picture = std::array<Shown, COLUMNS * ROWS>;

// xterm's sequences, by length.
constexpr int CLEAR = 7;               // ESC [ H ESC [ 2 J, the cursor home
constexpr int CLEAR_DOWN = 3;          // ESC [ J
constexpr int CLEAR_RIGHT = 3;         // ESC [ K
constexpr int ONE_COLOUR = 5;          // ESC [ 3x m, ESC [ 9x m or ESC [ 4x m
constexpr int BOTH_COLOURS = 8;        // ESC [ 3x ; 4x m
constexpr int SCREEN_BYTES = 1 << 20;  // more than any frame costs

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

int digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// What one way of drawing a frame does to the terminal and costs, counted on its own copy
// of the stream.
struct Writer {
    ShortestStream& s;
    const Picture& want;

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

    static int vertical_cost(int from, int to) {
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

    // A blank takes its background only: the text colour stays as it is.
    void colours(const Shown& cell) {
        const bool text = !blank(cell) && cell.text_color != s.text_color;
        const bool background = cell.background != s.background;
        if (!text && !background) return;
        ++s.color_changes;
        s.bytes += text && background ? BOTH_COLOURS : ONE_COLOUR;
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

    // Rolls the terminal up `rows` rows with line feeds on its bottom row.
    void scroll(int rows) {
        if (rows == 0) return;
        move(ROWS - 1, s.cursor_row == ROWS - 1 ? s.cursor_column : 0);
        s.bytes += rows;
        s.scrolled_rows += rows;
        std::move(s.shown.begin() + rows * COLUMNS, s.shown.end(), s.shown.begin());
        // The terminal fills the rows rolled in with its current background.
        std::fill(s.shown.end() - rows * COLUMNS, s.shown.end(), Shown{L' ', s.text_color, s.background});
    }

    // From `row` down (the whole screen from row 0), blank in `background`.
    void clear_from(int row, int background) {
        if (row == 0) {
            s.bytes += CLEAR;
            s.cursor_row = s.cursor_column = 0;
        } else {
            move(row, 0);
            s.bytes += CLEAR_DOWN;
        }
        colours({L' ', s.text_color, background});
        ++s.clears;
        std::fill(s.shown.begin() + row * COLUMNS, s.shown.end(), Shown{L' ', s.text_color, s.background});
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
        const bool erase = tail_first >= 0 && tail_last - tail_first + 1 > CLEAR_RIGHT;
        const int end = erase ? tail_first : COLUMNS;
        for (int column = 0; column < end; ++column)
            if (!same_look(cells[column], at(row, column))) put(row, column);
        if (!erase) return;
        move(row, tail_first);
        colours(cells[COLUMNS - 1]);
        s.bytes += CLEAR_RIGHT;
        for (int column = tail_first; column < COLUMNS; ++column) at(row, column) = {L' ', s.text_color, s.background};
    }
};

// One way to draw a frame: roll up `scrolled` rows, change the rows above `cleared_from`
// cell by cell, clear from there down (none when it is ROWS) in `background` and draw
// what is not blank. A whole clear (from row 0) rolls nothing up first.
struct Way {
    int scrolled = 0;
    int cleared_from = ROWS;
    int background = -1;
};

// `row_starts`, where given, gets the bytes spent before each row cell by cell.
void draw(ShortestStream& s, const Picture& want, const Way& way, std::array<long, ROWS>* row_starts = nullptr) {
    Writer writer{s, want};
    const long start = s.bytes;
    if (way.cleared_from > 0) writer.scroll(way.scrolled);
    for (int row = 0; row < way.cleared_from; ++row) {
        if (row_starts != nullptr) (*row_starts)[row] = s.bytes - start;
        writer.row(row);
    }
    if (way.cleared_from == ROWS) return;
    writer.clear_from(way.cleared_from, way.background);
    for (int row = way.cleared_from; row < ROWS; ++row) writer.row(row);
}

long cost(const ShortestStream& from, const Picture& want, const Way& way,
          std::array<long, ROWS>* row_starts = nullptr) {
    ShortestStream trial = from;
    draw(trial, want, way, row_starts);
    return trial.bytes - from.bytes;
}

// From each row down, the blank cells of each background (-1 to 7, as index 0 to 8).
struct Blanks {
    std::array<std::array<int, 9>, ROWS + 1> from_row{};

    explicit Blanks(const Picture& want) {
        for (int row = ROWS - 1; row >= 0; --row) {
            from_row[row] = from_row[row + 1];
            for (int column = 0; column < COLUMNS; ++column) {
                const Shown& cell = want[row * COLUMNS + column];
                if (blank(cell)) ++from_row[row][std::clamp(cell.background + 1, 0, 8)];
            }
        }
    }
    int commonest(int row) const {
        return static_cast<int>(std::max_element(from_row[row].begin(), from_row[row].end()) - from_row[row].begin()) -
               1;
    }
    static constexpr int BACKGROUNDS[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7};
    // The cells a clear in `background` from `row` down leaves to draw.
    int left_to_draw(int row, int background) const {
        return (ROWS - row) * COLUMNS - from_row[row][std::clamp(background + 1, 0, 8)];
    }
};

}  // namespace

void add_change(ShortestStream& stream, const pc::TextScreen& screen, const terminal::Glyphs& glyphs) {
    Picture want{};
    const int width = COLUMNS / screen.columns;
    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= screen.columns; ++column) {
            const pc::Cell& cell = screen.at(column, row);
            Shown& shown = want[(row - 1) * COLUMNS + (column - 1) * width];
            shown = {glyphs.of(cell.character, screen.font), cell.text_color, cell.background};
            if (width == 2) (&shown)[1] = {L' ', cell.text_color, cell.background};
        }
    }
    const Blanks blanks(want);
    if (stream.shown[0].glyph == 0) {
        // A terminal not drawn on yet can only be cleared first.
        draw(stream, want, {.cleared_from = 0, .background = blanks.commonest(0)});
        return;
    }
    // Every way, the cheapest kept: rolled up by any number of rows, cleared from any row
    // in any background. A clear costs at least its own bytes, the bytes of the rows above
    // it and one for each cell it leaves to draw, which rules most out untried.
    Way best;
    long best_cost = SCREEN_BYTES;
    for (int i = 0; i < ROWS; ++i) {
        const Way changes{.scrolled = i};
        std::array<long, ROWS> row_starts{};
        const long changed = cost(stream, want, changes, &row_starts);
        if (changed < best_cost) {
            best = changes;
            best_cost = changed;
        }
        for (int from = i == 0 ? 0 : 1; from < ROWS; ++from) {  // a whole clear rolls nothing up
            for (const int background : Blanks::BACKGROUNDS) {
                const long least = from == 0 ? CLEAR + blanks.left_to_draw(0, background)
                                             : row_starts[from] + CLEAR_DOWN + blanks.left_to_draw(from, background);
                if (least >= best_cost) continue;
                const Way cleared{.scrolled = i, .cleared_from = from, .background = background};
                const long with_clear = cost(stream, want, cleared);
                if (with_clear < best_cost) {
                    best = cleared;
                    best_cost = with_clear;
                }
            }
        }
    }
    draw(stream, want, best);
}

}  // namespace bench
