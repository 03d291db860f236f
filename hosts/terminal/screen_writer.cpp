#include "hosts/terminal/screen_writer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <utility>

namespace terminal {

namespace {

// Rewriting this many cells or more never beats a numbered move.
constexpr int MAX_REWRITTEN = 8;
// A frame's bytes seldom pass this many for each cell of the terminal (a whole screen of
// two-byte letters is 2, a colour sequence between every two of them 5 more); reserved at
// each new size, so that no frame allocates.
constexpr std::size_t FRAME_BYTES_PER_CELL = 8;

bool blank(const TerminalCell& cell) { return cell.glyph == L' ' && !cell.style.reverse; }

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * 1099511628211ull; }

// What a cell looks like, as one number: a blank by its background only.
std::uint64_t look_of(const TerminalCell& cell) {
    if (blank(cell)) return mix(' ', static_cast<std::uint64_t>(cell.style.background + 1));
    std::uint64_t value = static_cast<std::uint64_t>(cell.glyph);
    value = value << 9 | static_cast<std::uint64_t>(cell.style.foreground + 1);
    value = value << 9 | static_cast<std::uint64_t>(cell.style.background + 1);
    return value << 2 | (cell.style.bold ? 2u : 0u) | (cell.style.reverse ? 1u : 0u);
}

// The parameters of a select-graphic-rendition sequence (ESC [ params m), which several
// may share; false for anything else.
bool graphic_rendition(std::string_view code, std::string_view& parameters) {
    if (code.size() < 3 || code[0] != '\033' || code[1] != '[' || code.back() != 'm') return false;
    parameters = code.substr(2, code.size() - 3);
    return parameters.find_first_not_of("0123456789;") == std::string_view::npos;
}

}  // namespace

bool looks_same(const TerminalCell& a, const TerminalCell& b) {
    if (a.glyph == 0 || b.glyph == 0) return false;
    if (blank(a) || blank(b)) return blank(a) && blank(b) && a.style.background == b.style.background;
    return a == b;
}

ScreenWriter::ScreenWriter(TerminalCodes codes) : codes_(std::move(codes)), moves_(codes_) {
    attributes_.reserve(64);
    rewrite_from_cursor_.reserve(MAX_REWRITTEN * MB_LEN_MAX);
    rewrite_from_line_start_.reserve(MAX_REWRITTEN * MB_LEN_MAX);
    move_scratch_.reserve(64);
}

void ScreenWriter::resize(int rows, int columns) {
    if (rows == rows_ && columns == columns_) return;
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    const auto cells = static_cast<std::size_t>(rows_) * columns_;
    frame_.assign(cells, TerminalCell{});
    shown_.assign(cells, TerminalCell{});
    row_hashes_.assign(static_cast<std::size_t>(rows_) * 2, 0);
    frame_written_.assign(static_cast<std::size_t>(rows_), 1);
    frame_hash_known_.assign(static_cast<std::size_t>(rows_), 0);
    shown_hash_known_.assign(static_cast<std::size_t>(rows_), 0);
    row_as_framed_.assign(static_cast<std::size_t>(rows_), 0);
    row_marks_.assign(static_cast<std::size_t>(rows_), Mark{});
    left_to_draw_.assign(static_cast<std::size_t>(rows_) + 1, 0);
    candidates_.reserve(static_cast<std::size_t>(rows_));
    shown_by_changes_.assign(cells, TerminalCell{});
    out_.reserve(cells * FRAME_BYTES_PER_CELL);
    changes_.reserve(cells * FRAME_BYTES_PER_CELL);
    forget();
}

void ScreenWriter::forget() {
    shown_known_ = false;
    shown_moved_ = true;
    pen_known_ = false;
    look_known_ = false;
    cursor_ = {};
}

void ScreenWriter::clear_frame() {
    std::fill(frame_.begin(), frame_.end(), TerminalCell{});
    std::fill(frame_written_.begin(), frame_written_.end(), 1);
    std::fill(frame_hash_known_.begin(), frame_hash_known_.end(), 0);
}

void ScreenWriter::append_attributes(const std::string& code) {
    std::string_view parameters;
    std::string_view prefix = code;
    const std::size_t last = code.rfind('\033');
    if (last != std::string::npos && graphic_rendition(std::string_view(code).substr(last), parameters)) {
        prefix = std::string_view(code).substr(0, last);
    } else {
        flush_attributes();
        out_ += code;
        return;
    }
    if (!prefix.empty()) {
        flush_attributes();
        out_ += prefix;
    }
    if (!attributes_.empty()) attributes_ += ';';
    // An empty parameter means 0, which must stay one when joined to others.
    attributes_ += parameters.empty() ? std::string_view("0") : parameters;
}

void ScreenWriter::flush_attributes() {
    if (attributes_.empty()) return;
    out_ += "\033[";
    out_ += attributes_ == "0" ? std::string_view() : std::string_view(attributes_);
    out_ += 'm';
    attributes_.clear();
}

// A blank needs only its background: the text colour and bold stay as they are.
void ScreenWriter::set_pen(const TerminalStyle& style, bool is_blank) {
    TerminalStyle want = style;
    if (is_blank && pen_known_) {
        want.foreground = pen_.foreground;
        want.bold = pen_.bold;
    }
    if (pen_known_ && want == pen_) return;
    // Bold off without a reset where the terminal can and nothing else needs one, which
    // would cost the colours again.
    const bool reset_anyway = (pen_.reverse && !want.reverse) || (want.foreground < 0 && pen_.foreground >= 0) ||
                              (want.background < 0 && pen_.background >= 0);
    if (pen_known_ && pen_.bold && !want.bold && !reset_anyway && !codes_.normal.empty()) {
        append_attributes(codes_.normal);
        pen_.bold = false;
    }
    const bool reset = !pen_known_ || (pen_.bold && !want.bold) || (pen_.reverse && !want.reverse) ||
                       (want.foreground < 0 && pen_.foreground >= 0) || (want.background < 0 && pen_.background >= 0);
    if (reset) {
        if ((want.bold || want.reverse) && !codes_.sgr.empty()) {
            append_attributes(format_attributes(codes_.sgr, want.bold, want.reverse));
            pen_ = {.bold = want.bold, .reverse = want.reverse};
        } else {
            append_attributes(codes_.sgr0);
            pen_ = {};
        }
    }
    if (want.bold && !pen_.bold) append_attributes(codes_.bold);
    if (want.reverse && !pen_.reverse) append_attributes(codes_.rev);
    if (want.foreground >= 0 && want.foreground != pen_.foreground)
        append_attributes(format(codes_.setaf, want.foreground));
    if (want.background >= 0 && want.background != pen_.background)
        append_attributes(format(codes_.setab, want.background));
    pen_ = want;
    pen_known_ = true;
}

// Whether the cells [from, to) of `row`, written again with the pen as it is, stay as they
// are; their bytes go to `into`.
bool ScreenWriter::rewrites_as_shown(int row, int from, int to, std::string& into) {
    into.clear();
    if (!pen_known_) return false;
    for (int column = from; column < to; ++column) {
        const TerminalCell& cell = shown(row, column);
        if (cell.glyph == 0) return false;
        const bool same = blank(cell) ? !pen_.reverse && pen_.background == cell.style.background : cell.style == pen_;
        if (!same) return false;
        char bytes[MB_LEN_MAX];
        std::mbstate_t state{};
        const std::size_t length = std::wcrtomb(bytes, cell.glyph, &state);
        if (length == static_cast<std::size_t>(-1)) return false;
        into.append(bytes, length);
    }
    return true;
}

void ScreenWriter::move_to(int row, int column) {
    const CursorPlace to{row, column};
    if (cursor_ == to) return;
    Rewrites rewrites;
    if (cursor_.known() && column > cursor_.column && column - cursor_.column < MAX_REWRITTEN &&
        rewrites_as_shown(row, cursor_.column, column, rewrite_from_cursor_))
        rewrites.from_cursor = rewrite_from_cursor_;
    if (column < MAX_REWRITTEN / 2 && rewrites_as_shown(row, 0, column, rewrite_from_line_start_))
        rewrites.from_line_start = rewrite_from_line_start_;
    flush_attributes();
    cursor_ = moves_.append(out_, cursor_, to, rewrites);
}

void ScreenWriter::put(const TerminalCell& cell, int row, int column) {
    // Writing the bottom right cell of a terminal that wraps at once would scroll it.
    if (row == rows_ - 1 && column == columns_ - 1 && codes_.am && !codes_.xenl) return;
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t length = std::wcrtomb(bytes, cell.glyph, &state);
    if (length == static_cast<std::size_t>(-1)) {
        bytes[0] = '?';
        length = 1;
    }
    move_to(row, column);
    if (!cursor_.known()) return;
    set_pen(cell.style, blank(cell));
    flush_attributes();
    out_.append(bytes, length);
    shown(row, column) = {.glyph = cell.glyph, .style = pen_};
    // Past the last column, terminals differ on where the cursor is.
    cursor_ = column + 1 < columns_ ? CursorPlace{row, column + 1} : CursorPlace{};
}

void ScreenWriter::write_row(int row) {
    const TerminalCell* frame = std::as_const(*this).frame_row(row);
    const int columns = columns_;
    int first = 0;
    while (first < columns && looks_same(frame[first], shown(row, first))) ++first;
    if (first == columns) return;
    // A blank tail in one background, and where in it the terminal shows something else.
    int tail = columns;
    while (tail > 0 && blank(frame[tail - 1]) &&
           frame[tail - 1].style.background == frame[columns - 1].style.background)
        --tail;
    int tail_first = -1;
    int tail_last = -1;
    for (int column = std::max(tail, first); column < columns; ++column) {
        if (looks_same(frame[column], shown(row, column))) continue;
        if (tail_first < 0) tail_first = column;
        tail_last = column;
    }
    const int background = frame[columns - 1].style.background;
    const bool erases_in_background = codes_.bce || background < 0;
    const bool erase = tail_first >= 0 && erases_in_background && !codes_.el.empty() &&
                       tail_last - tail_first + 1 > static_cast<int>(codes_.el.size());
    const int last = erase ? tail_first : columns;
    for (int column = first; column < last; ++column)
        if (!looks_same(frame[column], shown(row, column))) put(frame[column], row, column);
    if (!erase) return;
    move_to(row, tail_first);
    if (!cursor_.known()) return;
    if (codes_.bce) set_pen(frame[columns - 1].style, true);
    flush_attributes();
    out_ += codes_.el;
    const TerminalCell cleared{.glyph = L' ', .style = {.background = codes_.bce ? pen_.background : short{-1}}};
    for (int column = tail_first; column < columns; ++column) shown(row, column) = cleared;
}

// Where the frame is what the terminal shows moved up some rows (the PC's screen scrolled),
// line feeds on the bottom row move it up there too, and only the rows rolled in are written.
void ScreenWriter::scroll_if_moved_up() {
    if (codes_.ind.empty() || rows_ < 2) return;
    std::uint64_t* wanted = row_hashes_.data();
    std::uint64_t* present = row_hashes_.data() + rows_;
    // Only the rows written since, or shown otherwise since, are hashed again.
    for (int row = 0; row < rows_; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (!frame_hash_known_[r]) {
            std::uint64_t want = 14695981039346656037ull;
            const TerminalCell* frame = std::as_const(*this).frame_row(row);
            for (int column = 0; column < columns_; ++column) want = mix(want, look_of(frame[column]));
            wanted[row] = want;
            frame_hash_known_[r] = 1;
        }
        if (!shown_hash_known_[r]) {
            std::uint64_t have = 14695981039346656037ull;
            const TerminalCell* shown_row = &shown(row, 0);
            for (int column = 0; column < columns_; ++column)
                have = mix(have, shown_row[column].glyph == 0 ? ~0ull : look_of(shown_row[column]));
            present[row] = have;
            shown_hash_known_[r] = 1;
        }
    }
    int kept_unmoved = 0;
    for (int row = 0; row < rows_; ++row) kept_unmoved += wanted[row] == present[row] ? 1 : 0;
    int best = 0;
    int best_kept = kept_unmoved;
    for (int shift = 1; shift < rows_ && rows_ - shift > best_kept; ++shift) {
        int kept = 0;
        for (int row = 0; row + shift < rows_; ++row) kept += wanted[row] == present[row + shift] ? 1 : 0;
        if (kept > best_kept) {
            best = shift;
            best_kept = kept;
        }
    }
    if (best == 0) return;
    shown_moved_ = true;
    move_to(rows_ - 1, cursor_.row == rows_ - 1 ? cursor_.column : 0);
    if (!cursor_.known()) return;
    flush_attributes();
    for (int i = 0; i < best; ++i) out_ += codes_.ind;
    std::move(shown_.begin() + static_cast<std::ptrdiff_t>(best) * columns_, shown_.end(), shown_.begin());
    // The rows rolled in are blank in the background erase's colour, or in the default.
    const TerminalCell rolled_in =
        pen_known_ && !pen_.reverse
            ? TerminalCell{.glyph = L' ', .style = {.background = codes_.bce ? pen_.background : short{-1}}}
            : TerminalCell{.glyph = 0, .style = {}};
    std::fill(shown_.end() - static_cast<std::ptrdiff_t>(best) * columns_, shown_.end(), rolled_in);
    if (codes_.newline_returns && codes_.ind == "\n") cursor_.column = 0;
}

TerminalStyle ScreenWriter::most_common_background() const {
    std::array<int, 257> counts{};  // by background + 1
    for (const TerminalCell& cell : frame_)
        if (blank(cell) && cell.style.background >= -1) ++counts[cell.style.background + 1];
    const auto most = std::max_element(counts.begin(), counts.end()) - counts.begin();
    return {.background = static_cast<short>(most - 1)};
}

void ScreenWriter::show_cursor(CursorLook look) {
    if (look_known_ && look == look_) return;
    flush_attributes();
    switch (look) {
        case CursorLook::hidden: out_ += codes_.civis; break;
        case CursorLook::normal: out_ += codes_.cnorm; break;
        case CursorLook::solid: out_ += codes_.cvvis.empty() ? codes_.cnorm : codes_.cvvis; break;
    }
    look_ = look;
    look_known_ = true;
}

// Cells drawn in black or in the default background look the same from now on: the
// frame brings the default where it brought black, and nothing need change for that.
void ScreenWriter::default_background_shows_black() {
    for (TerminalCell& cell : shown_)
        if (cell.style.background == 0 && !cell.style.reverse) cell.style.background = -1;
    if (pen_known_ && pen_.background == 0 && !pen_.reverse) pen_.background = -1;
    std::fill(shown_hash_known_.begin(), shown_hash_known_.end(), 0);
    std::fill(row_as_framed_.begin(), row_as_framed_.end(), 0);
    shown_moved_ = true;
}

const std::string& ScreenWriter::render(CursorPlace cursor, CursorLook look) {
    out_.clear();
    if (look == CursorLook::hidden) show_cursor(look);
    if (shown_known_) {
        draw_cheapest();
    } else {
        shown_moved_ = true;
        // Cleared in the background most of the frame has, where clearing fills with it.
        pen_known_ = false;
        clear_from(0, codes_.bce ? most_common_background().background : short{-1});
        shown_known_ = true;
        for (int row = 0; row < rows_; ++row) write_row(row);
    }
    if (look != CursorLook::hidden) {
        if (cursor.known() && cursor.row < rows_ && cursor.column < columns_) move_to(cursor.row, cursor.column);
        show_cursor(look);
    }
    flush_attributes();
    note_rows_shown();
    return out_;
}

bool ScreenWriter::row_shown_as_framed(int row) {
    const TerminalCell* frame = std::as_const(*this).frame_row(row);
    const TerminalCell* shown_row = &shown(row, 0);
    for (int column = 0; column < columns_; ++column)
        if (!looks_same(frame[column], shown_row[column])) return false;
    return true;
}

// After a render, for the rows it looked at: whether the terminal shows the frame's row
// now, and so its hash is the frame's.
void ScreenWriter::note_rows_shown() {
    for (int row = 0; row < rows_; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (!shown_moved_ && !frame_written_[r] && row_as_framed_[r]) continue;
        row_as_framed_[r] = row_shown_as_framed(row) ? 1 : 0;
        frame_written_[r] = 0;
        shown_hash_known_[r] = row_as_framed_[r] && frame_hash_known_[r];
        if (shown_hash_known_[r]) row_hashes_[r + static_cast<std::size_t>(rows_)] = row_hashes_[r];
    }
    shown_moved_ = false;
}

void ScreenWriter::go_back(const Mark& mark) {
    out_.resize(mark.offset);
    cursor_ = mark.cursor;
    pen_ = mark.pen;
    pen_known_ = mark.pen_known;
}

// Clears the screen from `row` down (the whole screen from row 0) in `background`, the
// terminal's default where clearing does not fill with the current one. False where the
// terminal cannot.
bool ScreenWriter::clear_from(int row, short background) {
    shown_moved_ = true;
    if (row == 0 && codes_.clear.empty()) return clear_without_clear(background);
    const bool in_place = row == 0 && clears_in_place(background);
    const std::string& code = row == 0 ? (in_place ? codes_.clear_in_place : codes_.clear) : codes_.ed;
    if (code.empty() && row > 0) return false;
    if (row > 0) {
        move_to(row, 0);
        if (cursor_ != CursorPlace{row, 0}) return false;
    }
    set_pen({.background = background}, true);
    flush_attributes();
    out_ += code;
    if (row == 0 && !in_place) cursor_ = {0, 0};
    const TerminalCell cleared{.glyph = L' ', .style = {.background = pen_.background}};
    std::fill(shown_.begin() + static_cast<std::ptrdiff_t>(row) * columns_, shown_.end(), cleared);
    return true;
}

// Whether clearing the whole screen in `background` and leaving the cursor where it is
// takes fewer bytes than a clear that homes it, counted to the first cell drawn after.
bool ScreenWriter::clears_in_place(short background) {
    if (codes_.clear_in_place.empty() || !cursor_.known()) return false;
    const auto cells = static_cast<int>(frame_.size());
    int first = 0;
    while (first < cells && blank(frame_[static_cast<std::size_t>(first)]) &&
           frame_[static_cast<std::size_t>(first)].style.background == background)
        ++first;
    if (first == cells) return false;
    const CursorPlace target{first / columns_, first % columns_};
    move_scratch_.clear();
    moves_.append(move_scratch_, cursor_, target, {});
    const std::size_t from_here = move_scratch_.size() + codes_.clear_in_place.size();
    move_scratch_.clear();
    moves_.append(move_scratch_, {0, 0}, target, {});
    return from_here < move_scratch_.size() + codes_.clear.size();
}

// The whole screen cleared on a terminal whose entry has no `clear` (ansi+cup, avatar):
// from the top left corner to the end, or each line to its end. With neither, nothing is
// known to be blank, so that every cell is written; false then.
bool ScreenWriter::clear_without_clear(short background) {
    shown_moved_ = true;
    std::fill(shown_.begin(), shown_.end(), TerminalCell{.glyph = 0, .style = {}});
    const bool whole = !codes_.ed.empty();
    if (!whole && codes_.el.empty()) return false;
    for (int row = 0; row < (whole ? 1 : rows_); ++row) {
        move_to(row, 0);
        if (cursor_ != CursorPlace{row, 0}) return false;
        set_pen({.background = background}, true);
        flush_attributes();
        out_ += whole ? codes_.ed : codes_.el;
        const TerminalCell cleared{.glyph = L' ', .style = {.background = pen_.background}};
        const auto first = shown_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
        std::fill(first, whole ? shown_.end() : first + columns_, cleared);
    }
    return true;
}

// The rows from `row` down drawn on a screen cleared from there, after the bytes up to
// `before`; false where the terminal cannot clear so.
bool ScreenWriter::draw_cleared_from(int row, const Mark& before, short background) {
    go_back(before);
    if (!clear_from(row, background)) return false;
    for (int r = row; r < rows_; ++r) write_row(r);
    flush_attributes();
    return true;
}

// Changes the cells that differ, or clears the screen from some row down and draws what is
// not blank there, whichever takes fewer bytes.
void ScreenWriter::draw_cheapest() {
    const Mark start = mark();
    scroll_if_moved_up();
    for (int row = 0; row < rows_; ++row) {
        flush_attributes();
        row_marks_[static_cast<std::size_t>(row)] = mark();
        // A row the terminal showed as framed, not written since, would send nothing.
        const auto r = static_cast<std::size_t>(row);
        if (shown_moved_ || frame_written_[r] || !row_as_framed_[r]) write_row(row);
    }
    flush_attributes();
    const std::size_t by_changes = out_.size();
    // A clear is at least its own bytes and one for each cell it leaves to draw, so most
    // frames need not try one.
    std::size_t shortest_clear = codes_.clear.empty() ? SIZE_MAX : least_clear_bytes();
    if (!codes_.ed.empty()) shortest_clear = std::min(shortest_clear, codes_.ed.size());
    if (by_changes - start.offset <= shortest_clear) return;
    // Nor can one pay that leaves more cells that are not blank to draw than the changes
    // take bytes: counted from the bottom up, that rules out every row above the first too
    // dear, and most frames without looking at the rest.
    int first_worth = rows_;
    bool any_worth = false;
    int not_blank = 0;
    for (int row = rows_ - 1; row >= 0; --row) {
        const TerminalCell* frame = std::as_const(*this).frame_row(row);
        for (int column = 0; column < columns_; ++column) not_blank += blank(frame[column]) ? 0 : 1;
        if (start.offset + shortest_clear + static_cast<std::size_t>(not_blank) >= by_changes) break;
        first_worth = row;
        const std::size_t before = row == 0 ? start.offset : row_marks_[static_cast<std::size_t>(row)].offset;
        const std::string& code = row == 0 ? codes_.clear : codes_.ed;
        const std::size_t code_bytes = row == 0 ? least_clear_bytes() : code.size();
        any_worth =
            any_worth || (!code.empty() && before + code_bytes + static_cast<std::size_t>(not_blank) < by_changes);
    }
    if (!any_worth) return;
    const short background = codes_.bce ? most_common_background().background : short{-1};
    left_to_draw_[static_cast<std::size_t>(rows_)] = 0;
    for (int row = rows_ - 1; row >= first_worth; --row) {
        int cells = 0;
        const TerminalCell* frame = std::as_const(*this).frame_row(row);
        for (int column = 0; column < columns_; ++column)
            cells += blank(frame[column]) && frame[column].style.background == background ? 0 : 1;
        left_to_draw_[static_cast<std::size_t>(row)] = left_to_draw_[static_cast<std::size_t>(row) + 1] + cells;
    }
    auto least = [&](int row) {
        const std::size_t before = row == 0 ? start.offset : row_marks_[static_cast<std::size_t>(row)].offset;
        const std::size_t code = row == 0 ? least_clear_bytes() : codes_.ed.size();
        return before + code + static_cast<std::size_t>(left_to_draw_[static_cast<std::size_t>(row)]);
    };
    candidates_.clear();
    for (int row = first_worth; row < rows_; ++row)
        if ((row == 0 ? !codes_.clear.empty() : !codes_.ed.empty()) && least(row) < by_changes)
            candidates_.push_back(row);
    if (candidates_.empty()) return;
    std::sort(candidates_.begin(), candidates_.end(), [&](int a, int b) { return least(a) < least(b); });
    const Mark after_changes = mark();
    changes_.assign(out_);
    std::copy(shown_.begin(), shown_.end(), shown_by_changes_.begin());
    int best = -1;
    std::size_t best_size = by_changes;
    int last_drawn = -1;
    for (const int row : candidates_) {
        if (least(row) >= best_size) break;
        // The rows above are as the changes left them.
        std::copy_n(shown_by_changes_.begin(), static_cast<std::ptrdiff_t>(row) * columns_, shown_.begin());
        // And so are the bytes before the row: the last try may have cut in above it.
        out_.assign(changes_);
        last_drawn = row;
        if (!draw_cleared_from(row, row == 0 ? start : row_marks_[static_cast<std::size_t>(row)], background)) continue;
        if (out_.size() < best_size) {
            best = row;
            best_size = out_.size();
        }
    }
    if (best >= 0 && best == last_drawn) return;
    std::copy(shown_by_changes_.begin(), shown_by_changes_.end(), shown_.begin());
    if (best < 0) {
        out_.assign(changes_);
        go_back(after_changes);
        return;
    }
    out_.assign(changes_);
    draw_cleared_from(best, best == 0 ? start : row_marks_[static_cast<std::size_t>(best)], background);
}

std::string ScreenWriter::leave() {
    std::string out;
    if (!pen_known_ || pen_ != TerminalStyle{}) out += codes_.sgr0;
    if (!look_known_ || look_ != CursorLook::normal) out += codes_.cnorm;
    forget();
    return out;
}

}  // namespace terminal
