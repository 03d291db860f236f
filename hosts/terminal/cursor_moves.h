// The cheapest way to take the terminal's cursor from one cell to another with what the
// terminal offers: an absolute address, a column or row address, relative steps, a
// carriage return, or the cells in between written again.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/terminal/terminal_codes.h"

namespace terminal {

// A cell of the terminal, counted from 0; -1 where the cursor's place is not known (after
// the last column, where terminals disagree on what happens).
struct CursorPlace {
    int row = -1;
    int column = -1;
    bool known() const { return row >= 0 && column >= 0; }
    bool operator==(const CursorPlace&) const = default;
};

// The bytes that write the cells in between again, as they are: from the cursor's column
// to the target's on the target's row, and from column 0 to the target's. Nothing where
// they cannot be written as they are (another colour) or would be too long to pay.
struct Rewrites {
    std::optional<std::string_view> from_cursor;
    std::optional<std::string_view> from_line_start;
};

class CursorMoves {
   public:
    explicit CursorMoves(const TerminalCodes& codes);

    // Appends to `out` the fewest bytes that take the cursor from `from` to `to`, and
    // returns where the cursor then is (`to`, or unknown when the terminal cannot address it).
    CursorPlace append(std::string& out, CursorPlace from, CursorPlace to, const Rewrites& rewrites) const;

   private:
    struct Step {
        std::string_view text;
        int times = 0;
        std::size_t length() const { return text.size() * static_cast<std::size_t>(times); }
    };
    struct Path {
        Step steps[3];
        std::size_t length = static_cast<std::size_t>(-1);
        void add(Step step) {
            for (Step& s : steps) {
                if (s.times == 0) {
                    s = step;
                    return;
                }
            }
        }
    };

    // The moves along rows or along columns.
    struct Axis {
        std::deque<std::string>& address_cache;
        const std::string& address;
        std::deque<std::string>& ahead_cache;
        const std::string& ahead;
        std::string_view ahead_one;
        std::deque<std::string>& back_cache;
        const std::string& back;
        std::string_view back_one;
    };

    const std::string& with_count(std::deque<std::string>& cache, const std::string& code, int count) const;
    Step along(const Axis& axis, int from, int to) const;
    Step vertical(int from, int to) const;
    Step horizontal(int from, int to) const;

    const TerminalCodes& codes_;
    // One row up: the shorter of cuu1 and ri. The writer never sets a scroll region, so ri
    // scrolls only on the top row, and no move up starts there.
    std::string_view up_one_;
    // Deques: growing one keeps the moves formatted before where they are.
    mutable std::deque<std::string> column_address_, row_address_, right_, left_, up_, down_;
    mutable std::string cursor_address_;  // the last one formatted
};

}  // namespace terminal
