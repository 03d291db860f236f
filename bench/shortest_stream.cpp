#include "bench/shortest_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace bench {

namespace {

constexpr int COLUMNS = FLOOR_COLUMNS;
constexpr int ROWS = FLOOR_ROWS;
constexpr int NONE = TerminalCosts::NONE;
using Shown = ShortestStream::Shown;
using Picture = std::array<Shown, COLUMNS * ROWS>;
using terminal::TerminalStyle;

constexpr long SCREEN_BYTES = 1 << 20;  // more than any frame costs

int utf8_length(wchar_t c) {
    const auto code = static_cast<unsigned>(c);
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool blank(const Shown& cell) { return cell.glyph == L' '; }

// A blank shows its background, or reversed its text colour.
bool same_blank_look(const TerminalStyle& a, const TerminalStyle& b) {
    if (a.reverse != b.reverse) return false;
    return a.reverse ? a.foreground == b.foreground && a.bold == b.bold : a.background == b.background;
}

bool same_look(const Shown& a, const Shown& b) {
    if (a.glyph == 0 || b.glyph == 0) return false;
    if (blank(a) || blank(b)) return blank(a) && blank(b) && same_blank_look(a.style, b.style);
    return a.glyph == b.glyph && a.style == b.style;
}

// Where erasing fills with the default background, that background is black: so is any
// background left unset.
TerminalStyle as_shown(TerminalStyle style, const TerminalCosts& costs) {
    if (!costs.bce && style.background < 0) style.background = 0;
    return style;
}

// The cheapest ESC [ ... m (or sequences) that takes the pen from `from` to a look of
// `want`; a blank keeps the pen's text colour and bold.
struct PenChange {
    int bytes = 0;
    TerminalStyle pen;
};

struct Parameters {
    int joined = 0;  // how many
    int joined_length = 0;
    int alone = 0;
    bool only_reset = false;
    bool possible = true;

    void add(const TerminalCosts::Attribute& attribute) {
        if (attribute.join != NONE) {
            ++joined;
            joined_length += attribute.join;
        } else if (attribute.alone != NONE) {
            alone += attribute.alone;
        } else {
            possible = false;
        }
    }
    int bytes() const {
        if (!possible) return NONE;
        if (joined == 0) return alone;
        if (only_reset && joined == 1) return alone + 3;  // ESC [ m
        return alone + 3 + joined_length + (joined - 1);
    }
};

constexpr TerminalCosts::Attribute OFF{.join = 2, .alone = 5};  // ESC [ 22 m, 27, 39, 49

PenChange change_pen(const TerminalCosts& costs, const TerminalStyle& from, TerminalStyle want, bool is_blank) {
    if (is_blank && !want.reverse) {
        want.foreground = from.foreground;
        want.bold = from.bold;
    }
    if (want == from) return {0, from};
    // Straight there, each attribute that differs set or turned off.
    Parameters direct;
    if (want.foreground != from.foreground) {
        if (want.foreground >= 0)
            direct.add(costs.setaf[want.foreground]);
        else
            direct.add(costs.ecma48 ? OFF : TerminalCosts::Attribute{});
    }
    if (want.background != from.background) {
        if (want.background >= 0)
            direct.add(costs.setab[want.background]);
        else
            direct.add(costs.ecma48 ? OFF : TerminalCosts::Attribute{});
    }
    if (want.bold != from.bold) direct.add(want.bold ? costs.bold : costs.ecma48 ? OFF : TerminalCosts::Attribute{});
    if (want.reverse != from.reverse)
        direct.add(want.reverse ? costs.rev : costs.ecma48 ? OFF : TerminalCosts::Attribute{});
    // Or every attribute off first; a blank then needs only its background.
    TerminalStyle after_reset = want;
    if (is_blank && !want.reverse) {
        after_reset.foreground = -1;
        after_reset.bold = false;
    }
    const TerminalStyle reset_pen = as_shown({}, costs);
    Parameters reset;
    reset.add(costs.reset);
    if (after_reset.foreground >= 0) reset.add(costs.setaf[after_reset.foreground]);
    if (after_reset.background != reset_pen.background)
        reset.add(after_reset.background >= 0 ? costs.setab[after_reset.background] : TerminalCosts::Attribute{});
    if (after_reset.bold) reset.add(costs.bold);
    if (after_reset.reverse) reset.add(costs.rev);
    reset.only_reset = costs.reset.join != NONE && reset.joined == 1;
    const int straight = direct.bytes();
    const int with_reset = reset.bytes();
    if (straight <= with_reset) return {straight, want};
    return {with_reset, after_reset};
}

// What one way of drawing a frame does to the terminal and costs, counted on its own copy
// of the stream.
struct Writer {
    ShortestStream& s;
    const Picture& want;
    const TerminalCosts& c;

    Shown& at(int row, int column) { return s.shown[row * COLUMNS + column]; }

    // What erasing leaves: the pen's background where the terminal has bce, else black.
    Shown erased() const {
        TerminalStyle style{.foreground = s.pen.foreground,
                            .background = c.bce ? s.pen.background : static_cast<short>(0)};
        return {L' ', as_shown(style, c)};
    }
    // Whether erasing can leave this blank, after the pen's background is set where needed.
    bool erasable(const Shown& cell) const {
        return blank(cell) && !cell.style.reverse && (c.bce || cell.style.background == 0);
    }

    // Bytes that write cells [from, to) of `row` again as they are, NONE if any would change.
    int rewrite_cost(int row, int from, int to) {
        int cost = 0;
        for (int column = from; column < to; ++column) {
            const Shown& cell = at(row, column);
            if (cell.glyph == 0) return NONE;
            if (blank(cell) ? !(same_blank_look(cell.style, s.pen) && !s.pen.reverse) : cell.style != s.pen)
                return NONE;
            cost += utf8_length(cell.glyph);
        }
        return cost;
    }

    int horizontal_cost(int row, int from, int to) {
        if (from == to) return 0;
        int best = c.hpa[to];
        if (to > from) {
            const int n = to - from;
            best = std::min({best, c.cuf[n], c.cuf1 == NONE ? NONE : n * c.cuf1, rewrite_cost(row, from, to)});
        } else {
            const int n = from - to;
            best = std::min({best, c.cub[n], c.cub1 == NONE ? NONE : n * c.cub1});
        }
        return best;
    }

    int vertical_cost(int from, int to) const {
        if (from == to) return 0;
        const int n = std::abs(to - from);
        int best = c.vpa[to];
        if (to > from) {
            best = std::min({best, c.cud[n], c.cud1 == NONE ? NONE : n * c.cud1});
        } else {
            best = std::min(
                {best, c.cuu[n], c.cuu1 == NONE ? NONE : n * c.cuu1, c.ri == NONE ? NONE : n * c.ri});  // ESC M
        }
        return best;
    }

    int move_cost(int row, int column) {
        if (s.cursor_row == row && s.cursor_column == column) return 0;
        int best = c.cup[row][column];
        if (row == 0 && column == 0) best = std::min(best, c.home);
        if (s.cursor_row >= 0) {
            const int v = vertical_cost(s.cursor_row, row);
            if (v < NONE) {
                best = std::min(best, v + horizontal_cost(row, s.cursor_column, column));
                if (c.cr < NONE) best = std::min(best, c.cr + v + horizontal_cost(row, 0, column));
            }
        }
        return best;
    }

    void move(int row, int column) {
        const int best = move_cost(row, column);
        s.moves += best;
        s.bytes += best;
        s.cursor_row = row;
        s.cursor_column = column;
    }

    void pen_for(const Shown& cell) {
        const PenChange change = change_pen(c, s.pen, cell.style, blank(cell));
        if (change.bytes == 0) return;
        ++s.color_changes;
        s.bytes += change.bytes;
        s.pen = change.pen;
    }
    int pen_cost(const Shown& cell) const { return change_pen(c, s.pen, cell.style, blank(cell)).bytes; }

    // Past the last column, the cursor's place is left unknown.
    void advance_to(int row, int column) {
        s.cursor_column = column < COLUMNS ? column : -1;
        s.cursor_row = column < COLUMNS ? row : -1;
    }

    // Writes `count` cells from `column`, all the same as the first, written out or repeated.
    void put(int row, int column, int count) {
        const Shown& cell = want[row * COLUMNS + column];
        move(row, column);
        pen_for(cell);
        const int length = utf8_length(cell.glyph);
        const int repeated = count > 1 && c.rep[count] < NONE ? length + c.rep[count] : NONE;
        const int bytes = std::min(count * length, repeated);
        s.characters += bytes;
        s.bytes += bytes;
        for (int i = 0; i < count; ++i) at(row, column + i) = {cell.glyph, s.pen};
        advance_to(row, column + count);
    }

    // Erases `count` cells from `column` with ech; the cursor stays.
    void erase_cells(int row, int column, int count) {
        const Shown& cell = want[row * COLUMNS + column];
        move(row, column);
        if (c.bce) pen_for(cell);
        s.bytes += c.ech[count];
        for (int i = 0; i < count; ++i) at(row, column + i) = erased();
    }

    // Rows `top` to `bottom` moved `shift` rows up (down where negative), the rows moved in
    // erased: with the whole screen's ind or ri (`stepped`) or indn or rin; a range of rows
    // in a scroll region so moved and then set back to the whole screen, or with dl and il,
    // the rows deleted above it and inserted below it (up), or the other way round (down).
    // Setting the region back homes the cursor, but a writer may draw where the scroll left
    // it first: the cursor is counted where the scroll left it.
    void shift(int top, int bottom, int shift, bool stepped) {
        if (shift == 0) return;
        const int n = std::abs(shift);
        if (top == 0 && bottom == ROWS - 1) {
            scroll(shift, top, bottom, stepped);
        } else {
            ShortestStream in_region = s;
            Writer{in_region, want, c}.scroll_in_region(top, bottom, shift, stepped);
            ShortestStream by_lines = s;
            Writer{by_lines, want, c}.delete_and_insert(top, bottom, shift);
            const ShortestStream& cheaper = by_lines.bytes < in_region.bytes ? by_lines : in_region;
            s.bytes = cheaper.bytes;
            s.moves = cheaper.moves;
            s.cursor_row = cheaper.cursor_row;
            s.cursor_column = cheaper.cursor_column;
        }
        s.scrolled_rows += n;
        const auto first = s.shown.begin() + top * COLUMNS;
        const auto last = s.shown.begin() + (bottom + 1) * COLUMNS;
        if (shift > 0) {
            std::move(first + n * COLUMNS, last, first);
            std::fill(last - n * COLUMNS, last, erased());
        } else {
            std::move_backward(first, last - n * COLUMNS, last);
            std::fill(first, first + n * COLUMNS, erased());
        }
    }

    // The scroll itself, its rows' contents left to the caller: indn or rin anywhere, or
    // ind or ri on the edge row.
    void scroll(int shift, int top, int bottom, bool stepped) {
        const int n = std::abs(shift);
        const int by_count = shift > 0 ? c.indn[n] : c.rin[n];
        const int each = shift > 0 ? c.ind : c.ri;
        const int edge = shift > 0 ? bottom : top;
        if (by_count < NONE && (!stepped || each == NONE)) {
            s.bytes += by_count;
        } else {
            move(edge, s.cursor_row == edge ? s.cursor_column : 0);
            s.bytes += n * each;
        }
    }
    void scroll_in_region(int top, int bottom, int shift, bool stepped) {
        s.bytes += c.csr[top][bottom];
        s.cursor_row = s.cursor_column = 0;
        scroll(shift, top, bottom, stepped);
        s.bytes += c.csr_whole();
    }
    // Up: the rows deleted at the top of the range, as many inserted below it; down: deleted
    // below it and inserted at its top. Nothing needs inserting, or deleting, below a range
    // that reaches the bottom row.
    void delete_and_insert(int top, int bottom, int shift) {
        const int n = std::abs(shift);
        const bool to_bottom = bottom == ROWS - 1;
        const auto at_row = [&](int row, int bytes) {
            move(row, 0);
            s.bytes += bytes;
            s.cursor_column = 0;
        };
        if (shift > 0) {
            at_row(top, c.dl[n]);
            if (!to_bottom) at_row(bottom - n + 1, c.il[n]);
        } else {
            if (!to_bottom) at_row(bottom - n + 1, c.dl[n]);
            at_row(top, c.il[n]);
        }
    }

    // From `row` down (the whole screen from row 0), blank in `background`.
    void clear_from(int row, short background, bool alone) {
        if (c.bce) pen_for({L' ', as_shown({.background = background}, c)});
        if (row == 0 && alone) {
            s.bytes += c.clear_alone;
        } else if (row == 0) {
            s.bytes += c.clear;
            s.cursor_row = s.cursor_column = 0;
        } else {
            move(row, 0);
            s.bytes += c.ed;
        }
        ++s.clears;
        std::fill(s.shown.begin() + row * COLUMNS, s.shown.end(), erased());
    }

    // The next column from `from` (before `end`) that is to change, `end` if none.
    int next_change(int row, int from, int end) {
        const Shown* cells = &want[row * COLUMNS];
        while (from < end && same_look(cells[from], at(row, from))) ++from;
        return from;
    }

    void row(int row) {
        const Shown* cells = &want[row * COLUMNS];
        int tail = COLUMNS;
        if (erasable(cells[COLUMNS - 1]))
            while (tail > 0 && blank(cells[tail - 1]) &&
                   same_blank_look(cells[tail - 1].style, cells[COLUMNS - 1].style))
                --tail;
        int tail_first = -1;
        int tail_last = -1;
        for (int column = tail; column < COLUMNS; ++column) {
            if (same_look(cells[column], at(row, column))) continue;
            if (tail_first < 0) tail_first = column;
            tail_last = column;
        }
        const int span = tail_last - tail_first + 1;
        const bool erase = tail_first >= 0 && c.el < std::min(span, span > 1 ? 1 + c.rep[span] : NONE);
        const int end = erase ? tail_first : COLUMNS;
        for (int column = next_change(row, 0, end); column < end; column = next_change(row, column, end)) {
            const Shown& cell = cells[column];
            // The changed cells from here that look the same as this one.
            int same = 1;
            while (column + same < end && same_look(cells[column + same], cell) &&
                   !same_look(cells[column + same], at(row, column + same)))
                ++same;
            if (erasable(cell) && c.ech[same] < NONE) {
                const int after = next_change(row, column + same, end);
                const int target = after < end ? after : erase ? tail_first : -1;
                const int length = utf8_length(cell.glyph);
                const int written = pen_cost(cell) + std::min(same * length, same > 1 ? length + c.rep[same] : NONE);
                int erased_cost = (c.bce ? pen_cost(cell) : 0) + c.ech[same];
                if (target >= 0) {
                    const int saved_row = s.cursor_row, saved_column = s.cursor_column;
                    s.cursor_row = row;
                    s.cursor_column = column;
                    const int from_start = move_cost(row, target);
                    s.cursor_column = column + same;
                    const int from_end = move_cost(row, target);
                    s.cursor_row = saved_row;
                    s.cursor_column = saved_column;
                    erased_cost += from_start - from_end;
                }
                if (erased_cost < written) {
                    erase_cells(row, column, same);
                    column += same;
                    continue;
                }
            }
            put(row, column, same);
            column += same;
        }
        if (!erase) return;
        move(row, tail_first);
        if (c.bce) pen_for(cells[COLUMNS - 1]);
        s.bytes += c.el;
        for (int column = tail_first; column < COLUMNS; ++column) at(row, column) = erased();
    }
};

// One way to draw a frame: rows `top` to `bottom` moved by `shift` (up where positive),
// the rows above `cleared_from` changed cell by cell, cleared from there down (none when
// it is ROWS) in `background`, and what is not blank drawn. A whole clear (from row 0)
// moves no rows first.
struct Way {
    int top = 0;
    int bottom = ROWS - 1;
    int shift = 0;
    int cleared_from = ROWS;
    short background = -1;
    bool alone = false;    // the whole clear without its home
    bool stepped = false;  // moved by ind or ri, one row at a time, not by indn or rin
};

// `row_starts`, where given, gets the bytes spent before each row cell by cell.
void draw(ShortestStream& s, const Picture& want, const TerminalCosts& costs, const Way& way,
          std::array<long, ROWS>* row_starts = nullptr) {
    Writer writer{s, want, costs};
    const long start = s.bytes;
    if (way.cleared_from > 0) writer.shift(way.top, way.bottom, way.shift, way.stepped);
    for (int row = 0; row < way.cleared_from; ++row) {
        if (row_starts != nullptr) (*row_starts)[row] = s.bytes - start;
        writer.row(row);
    }
    if (way.cleared_from == ROWS) return;
    writer.clear_from(way.cleared_from, way.background, way.alone);
    for (int row = way.cleared_from; row < ROWS; ++row) writer.row(row);
}

long cost(const ShortestStream& from, const Picture& want, const TerminalCosts& costs, const Way& way,
          std::array<long, ROWS>* row_starts = nullptr) {
    ShortestStream trial = from;
    draw(trial, want, costs, way, row_starts);
    return trial.bytes - from.bytes;
}

// From each row down, the blank cells of each look an erase can leave: the backgrounds -1
// to 7 as 0 to 8; 9 for the reversed, which no erase leaves.
struct Blanks {
    static constexpr int LOOKS = 10;
    std::array<std::array<int, LOOKS>, ROWS + 1> from_row{};

    static int look(const Shown& cell) { return cell.style.reverse ? 9 : std::clamp(cell.style.background + 1, 0, 8); }

    explicit Blanks(const Picture& want) {
        for (int row = ROWS - 1; row >= 0; --row) {
            from_row[row] = from_row[row + 1];
            for (int column = 0; column < COLUMNS; ++column) {
                const Shown& cell = want[row * COLUMNS + column];
                if (blank(cell)) ++from_row[row][look(cell)];
            }
        }
    }
    // The backgrounds an erase can fill with.
    static std::vector<short> backgrounds(const TerminalCosts& costs) {
        if (!costs.bce) return {0};
        return {-1, 0, 1, 2, 3, 4, 5, 6, 7};
    }
    short commonest(int row, const TerminalCosts& costs) const {
        short best = 0;
        int most = -1;
        for (const short background : backgrounds(costs)) {
            if (from_row[row][background + 1] > most) {
                most = from_row[row][background + 1];
                best = background;
            }
        }
        return best;
    }
    // The cells a clear in `background` from `row` down leaves to draw.
    int left_to_draw(int row, short background) const { return (ROWS - row) * COLUMNS - from_row[row][background + 1]; }
};

// A row's cells as one number, for rows compared with rows elsewhere on the screen: equal
// rows look the same, and rows that look the same mostly differ.
std::uint64_t row_hash(const Shown* cells) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int column = 0; column < COLUMNS; ++column) {
        const Shown& cell = cells[column];
        std::uint64_t value = static_cast<std::uint64_t>(cell.glyph) << 20;
        if (cell.glyph == 0) {
            value = 0;
        } else if (blank(cell)) {
            value |= cell.style.reverse ? 0x80000u | static_cast<std::uint8_t>(cell.style.foreground) << 8 |
                                              (cell.style.bold ? 1u : 0u)
                                        : static_cast<std::uint8_t>(cell.style.background);
        } else {
            value |= static_cast<std::uint8_t>(cell.style.foreground) << 8 |
                     static_cast<std::uint8_t>(cell.style.background) | (cell.style.bold ? 0x10000u : 0u) |
                     (cell.style.reverse ? 0x20000u : 0u);
        }
        hash = (hash ^ value) * 1099511628211ull;
    }
    return hash;
}

bool rows_look_same(const Shown* a, const Shown* b) {
    for (int column = 0; column < COLUMNS; ++column)
        if (!same_look(a[column], b[column])) return false;
    return true;
}

// The ranges of rows worth moving in a scroll region: for each shift, each longest run of
// wanted rows that the terminal shows `shift` rows away, with a row among them that it
// does not show in place.
std::vector<Way> region_moves(const ShortestStream& s, const Picture& want) {
    std::array<std::uint64_t, ROWS> wanted{}, shown{};
    for (int row = 0; row < ROWS; ++row) {
        wanted[row] = row_hash(&want[row * COLUMNS]);
        shown[row] = row_hash(&s.shown[row * COLUMNS]);
    }
    const auto moved_here = [&](int row, int from) {
        return wanted[row] == shown[from] && rows_look_same(&want[row * COLUMNS], &s.shown[from * COLUMNS]);
    };
    const auto in_place = [&](int row) {
        return wanted[row] == shown[row] && rows_look_same(&want[row * COLUMNS], &s.shown[row * COLUMNS]);
    };
    std::vector<Way> ways;
    for (int n = 1; n < ROWS; ++n) {
        for (const int direction : {1, -1}) {
            const int shift = n * direction;
            int row = direction > 0 ? 0 : n;
            const int last = direction > 0 ? ROWS - 1 - n : ROWS - 1;
            while (row <= last) {
                if (!moved_here(row, row + shift)) {
                    ++row;
                    continue;
                }
                const int first = row;
                bool helps = false;
                while (row <= last && moved_here(row, row + shift)) {
                    helps = helps || !in_place(row);
                    ++row;
                }
                if (!helps) continue;
                // Up: the run and the rows it leaves below; down: the rows it leaves above.
                const Way way = direction > 0 ? Way{.top = first, .bottom = row - 1 + n, .shift = shift}
                                              : Way{.top = first - n, .bottom = row - 1, .shift = shift};
                // The whole screen moved up is tried anyway.
                if (!(way.top == 0 && way.bottom == ROWS - 1 && shift > 0)) ways.push_back(way);
            }
        }
    }
    return ways;
}

}  // namespace

void add_change(ShortestStream& stream, const pc::TextScreen& screen, const terminal::Glyphs& glyphs,
                const TerminalCosts& costs) {
    Picture want{};
    const int width = COLUMNS / screen.columns;
    for (int row = 1; row <= ROWS; ++row) {
        for (int column = 1; column <= screen.columns; ++column) {
            const pc::Cell& cell = screen.at(column, row);
            Shown& shown = want[(row - 1) * COLUMNS + (column - 1) * width];
            const TerminalStyle style = as_shown(
                terminal::terminal_style(cell.text_color, cell.background, costs.support, costs.highlights), costs);
            shown = {glyphs.of(cell.character, screen.font), style};
            if (width == 2) (&shown)[1] = {L' ', style};
        }
    }
    const Blanks blanks(want);
    if (stream.shown[0].glyph == 0) {
        // A terminal not drawn on yet can only be cleared first.
        stream.pen = as_shown(stream.pen, costs);
        draw(stream, want, costs, {.cleared_from = 0, .background = blanks.commonest(0, costs)});
        return;
    }
    // Every way, the cheapest kept: the whole screen rolled up by any number of rows, or
    // rows moved in a scroll region, and then cleared from any row in any background. A
    // clear costs at least its own bytes, the bytes of the rows above it and one for each
    // cell it leaves to draw, which rules most out untried.
    std::vector<Way> moves;
    for (int i = 0; i < ROWS; ++i) moves.push_back({.shift = i});
    for (const Way& way : region_moves(stream, want)) moves.push_back(way);
    // Each move by a count, and by single rows from the edge (where the cursor may be already).
    for (std::size_t i = 0, count = moves.size(); i < count; ++i) {
        if (moves[i].shift == 0) continue;
        Way stepped = moves[i];
        stepped.stepped = true;
        moves.push_back(stepped);
    }
    const std::vector<short> backgrounds = Blanks::backgrounds(costs);
    const int whole_clear = std::min(costs.clear, costs.clear_alone);
    Way best;
    long best_cost = SCREEN_BYTES;
    for (const Way& changes : moves) {
        std::array<long, ROWS> row_starts{};
        const long changed = cost(stream, want, costs, changes, &row_starts);
        if (changed < best_cost) {
            best = changes;
            best_cost = changed;
        }
        // A whole clear moves nothing first.
        for (int from = changes.shift == 0 ? 0 : 1; from < ROWS; ++from) {
            for (const short background : backgrounds) {
                const long least = from == 0 ? whole_clear + blanks.left_to_draw(0, background)
                                             : row_starts[from] + costs.ed + blanks.left_to_draw(from, background);
                if (least >= best_cost) continue;
                for (const bool alone : {false, true}) {
                    if (alone && (from != 0 || costs.clear_alone == NONE)) continue;
                    Way cleared = changes;
                    cleared.cleared_from = from;
                    cleared.background = background;
                    cleared.alone = alone;
                    const long with_clear = cost(stream, want, costs, cleared);
                    if (with_clear < best_cost) {
                        best = cleared;
                        best_cost = with_clear;
                    }
                }
            }
        }
    }
    // A frame is counted on its own, but the screen rolled away rolls a row a frame: a
    // line feed from the edge row, where the first left the cursor, then costs one byte a
    // frame, and indn or rin each time their whole length. So where a count is cheapest,
    // the rows stepped over instead whenever that costs no more than one more such frame
    // would save.
    if (best.shift != 0 && !best.stepped) {
        const int n = std::abs(best.shift);
        const int by_count = best.shift > 0 ? costs.indn[n] : costs.rin[n];
        const int each = best.shift > 0 ? costs.ind : costs.ri;
        Way stepped = best;
        stepped.stepped = true;
        if (each < NONE && cost(stream, want, costs, stepped) <= best_cost + by_count - n * each) best = stepped;
    }
    draw(stream, want, costs, best);
}

}  // namespace bench
