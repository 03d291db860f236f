// A terminal that does what the sequences of the terminals the game is tested on do, as
// ECMA-48 and the VT100 define them, to see what the bytes of a frame leave on the screen.
// Each kind of terminal understands only what its terminfo entry has (a `Dialect`): a
// sequence it does not know is a fault, noted with where it stood, never skipped quietly,
// so that a new sequence the writer starts sending is noticed. So is a cursor move past the
// screen's edge, which a terminal would quietly stop at.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace testing_terminal {

// What one kind of terminal understands beyond what all of them do: the cursor placed
// (CUP) and moved (CUU, CUD, CUF, CUB, CR, LF, BS), IND and RI, scroll regions, EL, ED,
// SGR 0, 1, 7, 22 and 27, the character sets and the status request.
struct Dialect {
    bool bce = false;               // erasing fills with the current background, else the default
    bool xenl = true;               // the last column wraps only with the next character
    int colors = 0;                 // 0, 8 (SGR 30-37, 40-47, 39, 49) or 256 (also 38;5;n and 48;5;n)
    bool bright_colors = false;     // SGR 90-97 and 100-107
    bool column_row_moves = false;  // CHA (G) and VPA (d)
    bool erase_characters = false;  // ECH (X)
    bool repeat = false;            // REP (b)
    bool scroll_lines = false;      // SU (S) and SD (T)
    bool cursor_modes = false;      // DECTCEM (?25), the blink (?12), screen's very visible cursor (34)
    bool linux_console = false;     // SGR 10 and 11, the cursor's look (ESC [ ? n c)
    // The terminal driver turns each line feed into a carriage return and a line feed on the
    // way (ONLCR).
    bool line_feed_returns = false;
};

// All that xterm's entry has.
constexpr Dialect XTERM_DIALECT = {.bce = true,
                                   .colors = 256,
                                   .bright_colors = true,
                                   .column_row_moves = true,
                                   .erase_characters = true,
                                   .repeat = true,
                                   .scroll_lines = true,
                                   .cursor_modes = true};

constexpr short DEFAULT_COLOR = -1;

struct EmulatedCell {
    char32_t glyph = U' ';
    short foreground = DEFAULT_COLOR;  // 0-255, or the terminal's default
    short background = DEFAULT_COLOR;
    bool bold = false;
    bool reverse = false;
};

class Emulator {
   public:
    Emulator(int rows, int columns, Dialect dialect)
        : rows_(rows),
          columns_(columns),
          dialect_(dialect),
          cells_(static_cast<std::size_t>(rows * columns)),
          region_bottom_(rows - 1) {}

    // The bytes written to the terminal, from where the last call left off: a sequence may
    // be split between two calls.
    void play(std::string_view bytes) {
        pending_ += bytes;
        std::size_t at = 0;
        while (at < pending_.size()) {
            const std::size_t used = step(std::string_view(pending_).substr(at));
            if (used == 0) break;  // the rest of a sequence is still to come
            at += used;
            played_ += used;
        }
        pending_.erase(0, at);
    }

    const EmulatedCell& at(int row, int column) const {
        return cells_[static_cast<std::size_t>(row * columns_ + column)];
    }
    void fill(const EmulatedCell& cell) { std::fill(cells_.begin(), cells_.end(), cell); }
    int row() const { return row_; }
    int column() const { return column_; }
    bool cursor_visible() const { return cursor_visible_; }
    // The first sequence not understood, or the first move off the screen; "" while none.
    const std::string& fault() const { return fault_; }
    // Bytes of a sequence not yet ended.
    bool inside_sequence() const { return !pending_.empty(); }
    // A status request the terminal has answered since the last call.
    bool take_answer() {
        if (answers_ == 0) return false;
        --answers_;
        return true;
    }

   private:
    // Plays one control, sequence or character from the start of `s`: its length, or 0
    // when `s` ends before it does.
    std::size_t step(std::string_view s) {
        const auto c = static_cast<unsigned char>(s[0]);
        if (c == 0x1b) return escape(s);
        if (c >= 0x20 && c < 0x7f) {
            print(c);
            return 1;
        }
        if (c >= 0x80) return utf8(s);
        switch (c) {
            case '\r': carriage_return(); break;
            case '\n':
                if (dialect_.line_feed_returns) carriage_return();
                wrap_pending_ = false;
                line_feed();
                break;
            case '\b':
                wrap_pending_ = false;
                if (column_ > 0)
                    --column_;
                else
                    note("a backspace in the first column", s.substr(0, 1));
                break;
            case 0x0e: shifted_ = true; break;   // SO: the G1 set
            case 0x0f: shifted_ = false; break;  // SI: the G0 set
            default: note("a control character", s.substr(0, 1));
        }
        return 1;
    }

    std::size_t escape(std::string_view s) {
        if (s.size() < 2) return 0;
        switch (s[1]) {
            case '[': return control_sequence(s);
            case ']': return operating_system_command(s);
            case '(':
            case ')': {
                if (s.size() < 3) return 0;
                if (s[2] != 'B' && s[2] != '0') note("a character set", s.substr(0, 3));
                (s[1] == '(' ? g0_graphics_ : g1_graphics_) = s[2] == '0';
                return 3;
            }
            case 'D':  // IND
                wrap_pending_ = false;
                line_feed();
                return 2;
            case 'M':  // RI
                wrap_pending_ = false;
                reverse_index();
                return 2;
            default: note("an escape sequence", s.substr(0, 2)); return 2;
        }
    }

    // ESC ] text, ended by BEL or ESC \ : nothing drawn.
    std::size_t operating_system_command(std::string_view s) {
        for (std::size_t i = 2; i < s.size(); ++i) {
            if (s[i] == '\a') return i + 1;
            if (s[i] == 0x1b) {
                if (i + 1 == s.size()) return 0;
                if (s[i + 1] == '\\') return i + 2;
                note("an operating system command ended by", s.substr(0, i + 2));
                return i + 2;
            }
        }
        return 0;
    }

    std::size_t control_sequence(std::string_view s) {
        std::size_t i = 2;
        char prefix = 0;
        if (i < s.size() && (s[i] == '?' || s[i] == '>' || s[i] == '=' || s[i] == '<')) prefix = s[i++];
        std::vector<int> parameters;
        std::string number;
        bool in_parameter = false;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            if (c >= '0' && c <= '9') {
                if (number.size() < 6) number += c;
                in_parameter = true;
            } else if (c == ';') {
                parameters.push_back(number.empty() ? -1 : std::stoi(number));
                number.clear();
                in_parameter = true;
            } else {
                break;
            }
        }
        if (i >= s.size()) return 0;
        if (in_parameter) parameters.push_back(number.empty() ? -1 : std::stoi(number));
        const char final = s[i];
        const std::string_view whole = s.substr(0, i + 1);
        if (final < 0x40 || final > 0x7e) {
            note("a control sequence with", whole);
            return i + 1;
        }
        control(prefix, parameters, final, whole);
        return i + 1;
    }

    // Parameter `index`, or `otherwise` where it is missing or 0 for a count.
    static int parameter(const std::vector<int>& p, std::size_t index, int otherwise) {
        return index < p.size() && p[index] > 0 ? p[index] : otherwise;
    }

    void control(char prefix, const std::vector<int>& p, char final, std::string_view whole) {
        if (prefix == '?') {
            private_mode(p, final, whole);
            return;
        }
        if (prefix != 0) {
            note("a control sequence", whole);
            return;
        }
        const int n = parameter(p, 0, 1);
        const int mode = p.empty() ? 0 : std::max(p[0], 0);
        switch (final) {
            case 'H':
                if (p.size() > 2) note("a cursor position of three", whole);
                move_to(n - 1, parameter(p, 1, 1) - 1, whole);
                return;
            case 'G':
                if (!dialect_.column_row_moves) break;
                move_to(row_, n - 1, whole);
                return;
            case 'd':
                if (!dialect_.column_row_moves) break;
                move_to(n - 1, column_, whole);
                return;
            case 'A':
            case 'B': {
                // Within the scroll region a terminal stops at its edge; past the screen's
                // edge is the writer's fault.
                const bool inside = row_ >= region_top_ && row_ <= region_bottom_;
                const int stop = final == 'A' ? (inside ? region_top_ : 0) : (inside ? region_bottom_ : rows_ - 1);
                const int to = final == 'A' ? std::max(row_ - n, stop) : std::min(row_ + n, stop);
                if (to != (final == 'A' ? row_ - n : row_ + n) && (stop == 0 || stop == rows_ - 1))
                    note("a move off the screen", whole);
                move_to(to, column_, whole);
                return;
            }
            case 'C': move_to(row_, column_ + n, whole); return;
            case 'D': move_to(row_, column_ - n, whole); return;
            case 'K':
                wrap_pending_ = false;
                if (mode == 0)
                    erase(row_ * columns_ + column_, (row_ + 1) * columns_);
                else if (mode == 1)
                    erase(row_ * columns_, row_ * columns_ + column_ + 1);
                else if (mode == 2)
                    erase(row_ * columns_, (row_ + 1) * columns_);
                else
                    break;
                return;
            case 'J':
                wrap_pending_ = false;
                if (mode == 0)
                    erase(row_ * columns_ + column_, rows_ * columns_);
                else if (mode == 1)
                    erase(0, row_ * columns_ + column_ + 1);
                else if (mode == 2)
                    erase(0, rows_ * columns_);
                else
                    break;
                return;
            case 'X':
                if (!dialect_.erase_characters) break;
                wrap_pending_ = false;
                erase(row_ * columns_ + column_, row_ * columns_ + std::min(column_ + n, columns_));
                return;
            case 'b':
                if (!dialect_.repeat) break;
                if (last_graphic_ == 0) note("a repeat with nothing to repeat", whole);
                for (int i = 0; i < n && last_graphic_ != 0; ++i) print(last_graphic_);
                return;
            case 'S':
                if (!dialect_.scroll_lines) break;
                scroll_up(n);
                return;
            case 'T':
                if (!dialect_.scroll_lines) break;
                scroll_down(n);
                return;
            case 'r': {
                const int top = parameter(p, 0, 1) - 1, bottom = parameter(p, 1, rows_) - 1;
                if (p.size() > 2 || top >= bottom || bottom >= rows_) {
                    note("a scroll region", whole);
                    return;
                }
                region_top_ = top, region_bottom_ = bottom;
                wrap_pending_ = false;
                row_ = 0, column_ = 0;  // and the cursor home
                return;
            }
            case 'n':
                if (mode != 6) break;
                ++answers_;
                return;
            case 'h':
            case 'l':
                if (!dialect_.cursor_modes || mode != 34 || p.size() != 1) break;
                return;  // the cursor's look: nothing drawn
            case 'm': graphic_rendition(p, whole); return;
            default: break;
        }
        note("a control sequence", whole);
    }

    void private_mode(const std::vector<int>& p, char final, std::string_view whole) {
        if ((final == 'h' || final == 'l') && dialect_.cursor_modes && !p.empty()) {
            for (const int mode : p) {
                if (mode == 25)
                    cursor_visible_ = final == 'h';
                else if (mode != 12)
                    note("a private mode", whole);
            }
            return;
        }
        if (final == 'c' && dialect_.linux_console) return;  // the cursor's look
        note("a private control sequence", whole);
    }

    void graphic_rendition(const std::vector<int>& parameters, std::string_view whole) {
        const std::vector<int> p = parameters.empty() ? std::vector<int>{0} : parameters;
        const bool eight = dialect_.colors >= 8;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const int v = std::max(p[i], 0);
            if (v == 0)
                pen_ = {}, alternate_font_ = false;
            else if (v == 1)
                pen_.bold = true;
            else if (v == 22)
                pen_.bold = false;
            else if (v == 7)
                pen_.reverse = true;
            else if (v == 27)
                pen_.reverse = false;
            else if (eight && v >= 30 && v <= 37)
                pen_.foreground = static_cast<short>(v - 30);
            else if (eight && v == 39)
                pen_.foreground = DEFAULT_COLOR;
            else if (eight && v >= 40 && v <= 47)
                pen_.background = static_cast<short>(v - 40);
            else if (eight && v == 49)
                pen_.background = DEFAULT_COLOR;
            else if (dialect_.bright_colors && v >= 90 && v <= 97)
                pen_.foreground = static_cast<short>(v - 90 + 8);
            else if (dialect_.bright_colors && v >= 100 && v <= 107)
                pen_.background = static_cast<short>(v - 100 + 8);
            else if (dialect_.colors == 256 && (v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5 &&
                     p[i + 2] >= 0 && p[i + 2] <= 255) {
                (v == 38 ? pen_.foreground : pen_.background) = static_cast<short>(p[i + 2]);
                i += 2;
            } else if (dialect_.linux_console && (v == 10 || v == 11))
                alternate_font_ = v == 11;
            else {
                note("a graphic rendition", whole);
                return;
            }
        }
    }

    std::size_t utf8(std::string_view s) {
        const auto lead = static_cast<unsigned char>(s[0]);
        const std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        if (length == 0 || lead >= 0xf5) {
            note("a byte that starts no UTF-8 character", s.substr(0, 1));
            return 1;
        }
        if (s.size() < length) return 0;
        char32_t code = lead & (0x7f >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(s[i]);
            if ((next & 0xc0) != 0x80) {
                note("a UTF-8 character cut short", s.substr(0, i + 1));
                return i;
            }
            code = code << 6 | (next & 0x3f);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xd800 && code < 0xe000))
            note("a UTF-8 character in too many bytes", s.substr(0, length));
        print(code);
        return length;
    }

    void print(char32_t glyph) {
        if (shifted_ ? g1_graphics_ : g0_graphics_) note("a character in the line-drawing set", "");
        if (alternate_font_) note("a character in the console's other font", "");
        if (wrap_pending_) {
            wrap_pending_ = false;
            column_ = 0;
            line_feed();
        }
        EmulatedCell& cell = cells_[static_cast<std::size_t>(row_ * columns_ + column_)];
        cell = pen_;
        cell.glyph = glyph;
        last_graphic_ = glyph;
        if (column_ + 1 < columns_) {
            ++column_;
        } else if (dialect_.xenl) {
            wrap_pending_ = true;
        } else {
            column_ = 0;
            line_feed();
        }
    }

    void carriage_return() {
        column_ = 0;
        wrap_pending_ = false;
    }

    // On the region's bottom row, the region one row up; on the screen's, outside a
    // region, nothing.
    void line_feed() {
        if (row_ == region_bottom_)
            scroll_up(1);
        else if (row_ + 1 < rows_)
            ++row_;
    }
    void reverse_index() {
        if (row_ == region_top_)
            scroll_down(1);
        else if (row_ > 0)
            --row_;
    }

    void scroll_up(int n) {
        n = std::min(n, region_bottom_ - region_top_ + 1);
        const auto first = cells_.begin() + region_top_ * columns_;
        const auto end = cells_.begin() + (region_bottom_ + 1) * columns_;
        std::move(first + n * columns_, end, first);
        erase((region_bottom_ + 1 - n) * columns_, (region_bottom_ + 1) * columns_);
    }
    void scroll_down(int n) {
        n = std::min(n, region_bottom_ - region_top_ + 1);
        const auto first = cells_.begin() + region_top_ * columns_;
        const auto end = cells_.begin() + (region_bottom_ + 1) * columns_;
        std::move_backward(first, end - n * columns_, end);
        erase(region_top_ * columns_, (region_top_ + n) * columns_);
    }

    EmulatedCell erased() const {
        return {.glyph = U' ', .background = dialect_.bce ? pen_.background : DEFAULT_COLOR};
    }
    void erase(int from, int to) {
        for (int i = from; i < to; ++i) cells_[static_cast<std::size_t>(i)] = erased();
    }

    // A move to a place off the screen stops at its edge, and is a fault of the writer's.
    void move_to(int row, int column, std::string_view whole) {
        wrap_pending_ = false;
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
            if (!whole.empty()) note("a move off the screen", whole);
            row = std::clamp(row, 0, rows_ - 1);
            column = std::clamp(column, 0, columns_ - 1);
        }
        row_ = row, column_ = column;
    }

    void note(const char* what, std::string_view bytes) {
        if (!fault_.empty()) return;
        fault_ = std::string(what) + " at byte " + std::to_string(played_) + ":";
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            char shown[8];
            if (b == 0x1b)
                std::snprintf(shown, sizeof shown, " ESC");
            else if (b > 0x20 && b < 0x7f)
                std::snprintf(shown, sizeof shown, " %c", b);
            else
                std::snprintf(shown, sizeof shown, " %02x", b);
            fault_ += shown;
        }
    }

    int rows_, columns_;
    Dialect dialect_;
    std::vector<EmulatedCell> cells_;
    int row_ = 0, column_ = 0;
    bool wrap_pending_ = false;
    int region_top_ = 0, region_bottom_;
    EmulatedCell pen_;  // its glyph unused
    bool g0_graphics_ = false, g1_graphics_ = false, shifted_ = false;
    bool alternate_font_ = false;
    bool cursor_visible_ = true;
    char32_t last_graphic_ = 0;
    int answers_ = 0;
    std::string pending_;
    std::size_t played_ = 0;  // bytes played before the one being played
    std::string fault_;
};

}  // namespace testing_terminal
