#include "hosts/terminal/cursor_moves.h"

#include <cstdlib>

namespace terminal {

namespace {

// Repeating a one-step move more often than this never beats a counted move.
constexpr int MAX_REPEATS = 8;
// Numbered moves are kept for every count below this; a terminal wider moves by address.
// Each cache grows to the counts asked for (the terminal's width or height), no further.
constexpr int CACHED_COUNTS = 512;

}  // namespace

CursorMoves::CursorMoves(const TerminalCodes& codes)
    : codes_(codes),
      up_one_(!codes.ri.empty() && (codes.cuu1.empty() || codes.ri.size() < codes.cuu1.size()) ? codes.ri
                                                                                               : codes.cuu1) {}

// A numbered move, formatted once for each count: the same few moves are made frame
// after frame.
const std::string& CursorMoves::with_count(std::deque<std::string>& cache, const std::string& code, int count) const {
    static const std::string none;
    if (code.empty() || count < 0 || count >= CACHED_COUNTS) return none;
    if (static_cast<std::size_t>(count) >= cache.size()) cache.resize(static_cast<std::size_t>(count) + 1);
    std::string& formatted = cache[static_cast<std::size_t>(count)];
    if (formatted.empty()) formatted = format(code, count);
    return formatted;
}

// The cheapest move along one axis without writing: times 0 when none is needed, -1 when
// none is possible.
CursorMoves::Step CursorMoves::along(const Axis& axis, int from, int to) const {
    if (from == to) return {"", 0};
    Step best{"", -1};
    auto consider = [&](std::string_view text, int times) {
        if (text.empty() || times > MAX_REPEATS) return;
        const Step step{text, times};
        if (best.times < 0 || step.length() < best.length()) best = step;
    };
    consider(with_count(axis.address_cache, axis.address, to), 1);
    const int steps = std::abs(to - from);
    if (to > from) {
        consider(with_count(axis.ahead_cache, axis.ahead, steps), 1);
        consider(axis.ahead_one, steps);
    } else {
        consider(with_count(axis.back_cache, axis.back, steps), 1);
        consider(axis.back_one, steps);
    }
    return best;
}

// Down and up keep the column; a line feed that also returns the carriage does not.
CursorMoves::Step CursorMoves::vertical(int from, int to) const {
    const bool feed_returns = codes_.newline_returns && codes_.cud1 == "\n";
    return along({row_address_, codes_.vpa, down_, codes_.cud, feed_returns ? std::string_view() : codes_.cud1, up_,
                  codes_.cuu, up_one_},
                 from, to);
}

CursorMoves::Step CursorMoves::horizontal(int from, int to) const {
    return along({column_address_, codes_.hpa, right_, codes_.cuf, codes_.cuf1, left_, codes_.cub, codes_.cub1}, from,
                 to);
}

CursorPlace CursorMoves::append(std::string& out, CursorPlace from, CursorPlace to, const Rewrites& rewrites) const {
    if (from == to) return to;
    Path best;
    if (!codes_.cup.empty()) {
        cursor_address_ = format(codes_.cup, to.row, to.column);
        best.add({cursor_address_, 1});
        best.length = cursor_address_.size();
    }
    if (from.known()) {
        auto consider = [&](std::initializer_list<Step> steps) {
            Path path;
            path.length = 0;
            for (const Step& step : steps) {
                if (step.times < 0) return;
                if (step.times == 0) continue;
                path.add(step);
                path.length += step.length();
            }
            if (path.length < best.length) best = path;
        };
        const Step down = vertical(from.row, to.row);
        const Step cr{codes_.cr, codes_.cr.empty() ? -1 : 1};
        auto rewrite = [](const std::optional<std::string_view>& text) {
            if (!text) return Step{"", -1};
            return text->empty() ? Step{"", 0} : Step{*text, 1};
        };
        consider({down, horizontal(from.column, to.column)});
        if (to.column > from.column) consider({down, rewrite(rewrites.from_cursor)});
        consider({cr, down, horizontal(0, to.column)});
        consider({cr, down, rewrite(rewrites.from_line_start)});
        if (codes_.newline_returns && codes_.cud1 == "\n" && to.row > from.row) {
            // Line feeds that return the carriage as well.
            const Step feeds{codes_.cud1, to.row - from.row > MAX_REPEATS ? -1 : to.row - from.row};
            consider({feeds, horizontal(0, to.column)});
            consider({feeds, rewrite(rewrites.from_line_start)});
        }
    }
    if (best.length == static_cast<std::size_t>(-1)) return {};
    for (const Step& step : best.steps)
        for (int i = 0; i < step.times; ++i) out += step.text;
    return to;
}

}  // namespace terminal
