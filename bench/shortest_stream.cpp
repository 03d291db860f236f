#include "bench/shortest_stream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace bench {

namespace {

int utf8_length(wchar_t c) {
    const auto code = static_cast<unsigned>(c);
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// One number per row, so that trying every shift compares numbers, not cells: the
// benchmark's own time must stay small beside the game's shortest pauses.
std::array<std::uint64_t, pc::SCREEN_ROWS> row_hashes(const pc::TextScreen& screen) {
    std::array<std::uint64_t, pc::SCREEN_ROWS> hashes{};
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        std::uint64_t hash = 14695981039346656037ull;
        const pc::Cell* cells = screen.row_cells(row);
        for (int column = 0; column < screen.columns; ++column) {
            hash = (hash ^ cells[column].character) * 1099511628211ull;
            hash = (hash ^ cells[column].text_color) * 1099511628211ull;
            hash = (hash ^ cells[column].background) * 1099511628211ull;
        }
        hashes[row - 1] = hash;
    }
    return hashes;
}

// How many rows `after` scrolled `before` up: the shift that leaves the most rows as they
// were, 0 if no shift keeps more than none does.
int rows_scrolled(const pc::TextScreen& before, const pc::TextScreen& after) {
    const auto was = row_hashes(before);
    const auto now = row_hashes(after);
    int best = 0;
    int best_kept = 0;
    for (int row = 0; row < pc::SCREEN_ROWS; ++row) best_kept += was[row] == now[row] ? 1 : 0;
    for (int shift = 1; shift < pc::SCREEN_ROWS && pc::SCREEN_ROWS - shift > best_kept; ++shift) {
        int kept = 0;
        for (int row = 0; row + shift < pc::SCREEN_ROWS; ++row) kept += was[row + shift] == now[row] ? 1 : 0;
        if (kept > best_kept) {
            best = shift;
            best_kept = kept;
        }
    }
    return best;
}

int digits(int n) { return n >= 10 ? 2 : 1; }

// The fewest bytes that take the cursor from where it is to (column, row).
int move_cost(const ShortestStream& stream, int column, int row) {
    if (stream.cursor_column == column && stream.cursor_row == row) return 0;
    int best = 4 + digits(row) + digits(column);  // ESC [ r ; c H
    if (stream.cursor_row == 0) return best;
    const int across = column - stream.cursor_column;
    const int down = row - stream.cursor_row;
    if (down == 0 && across > 0) best = std::min(best, across == 1 ? 3 : 3 + digits(across));
    if (down == 0 && across < 0) best = std::min({best, -across, 3 + digits(-across)});
    if (across == 0 && down != 0) best = std::min(best, std::abs(down) == 1 ? 3 : 3 + digits(std::abs(down)));
    if (column == 1 && down == 1) best = std::min(best, 2);  // CR LF
    return best;
}

}  // namespace

void add_change(ShortestStream& stream, const pc::TextScreen& before, const pc::TextScreen& after,
                const terminal::Glyphs& glyphs) {
    const bool whole = before.columns != after.columns || before.font != after.font;
    const int shift = whole ? 0 : rows_scrolled(before, after);
    stream.scrolled_rows += shift;
    stream.bytes += shift;
    stream.with_moves += shift;
    const pc::Cell blank{' ', 7, 0};
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        for (int column = 1; column <= after.columns; ++column) {
            const pc::Cell& now = after.at(column, row);
            // After a scroll, the rows rolled in are blank in the terminal's colours.
            const pc::Cell was = whole                            ? blank
                                 : row + shift <= pc::SCREEN_ROWS ? before.at(column, row + shift)
                                                                  : blank;
            if (!whole && now == was) continue;
            if (whole && now == blank) continue;
            const bool text_changes = now.text_color != stream.text_color;
            const bool background_changes = now.background != stream.background;
            stream.with_moves += move_cost(stream, column, row);
            if (text_changes || background_changes) {
                ++stream.color_changes;
                stream.bytes += text_changes && background_changes ? 8 : 5;
                stream.with_moves += text_changes && background_changes ? 8 : 5;
                stream.text_color = now.text_color;
                stream.background = now.background;
            }
            const int length = utf8_length(glyphs.of(now.character, after.font));
            stream.characters += length;
            stream.bytes += length;
            stream.with_moves += length;
            // The terminal wraps no further than the last column; past it, the place is unknown.
            stream.cursor_column = column < after.columns ? column + 1 : 0;
            stream.cursor_row = column < after.columns ? row : 0;
        }
    }
}

}  // namespace bench
