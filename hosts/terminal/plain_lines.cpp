#include "hosts/terminal/plain_lines.h"

#include <algorithm>

#include "pc/codepage.h"

namespace terminal {

namespace {

// A row as text, without its trailing blanks. Text in its own background colour is hidden
// on the PC: a blank here too.
void row_text(const pc::TextScreen& screen, int row, std::string& out) {
    out.clear();
    const pc::Cell* cells = screen.row_cells(row);
    int end = screen.columns;
    auto shows = [](const pc::Cell& cell) {
        return cell.character != ' ' && cell.character != 0 && (cell.text_color & 15) != (cell.background & 7);
    };
    while (end > 0 && !shows(cells[end - 1])) --end;
    for (int column = 0; column < end; ++column)
        pc::append_utf8(out, shows(cells[column]) ? pc::cell_unicode(cells[column].character, screen.font) : U' ');
}

}  // namespace

const std::string& PlainLines::new_lines(const pc::TextScreen& screen) {
    out_.clear();
    for (int row = 0; row < pc::SCREEN_ROWS; ++row) row_text(screen, row + 1, rows_[row]);
    auto blank = [](const Rows& rows) {
        return std::all_of(rows.begin(), rows.end(), [](const std::string& row) { return row.empty(); });
    };
    const bool had_text = !blank(shown_);
    // How far the text moved up since the last call: the shift that keeps the most lines
    // with text where they were.
    int best_shift = 0;
    int best_kept = 0;
    for (int shift = 0; shift < pc::SCREEN_ROWS; ++shift) {
        int kept = 0;
        for (int row = 0; row + shift < pc::SCREEN_ROWS; ++row)
            kept += !rows_[row].empty() && rows_[row] == shown_[row + shift] ? 1 : 0;
        if (kept > best_kept) {
            best_kept = kept;
            best_shift = shift;
        }
    }
    int last = pc::SCREEN_ROWS - 1;
    while (last >= 0 && rows_[last].empty()) --last;
    if (best_kept == 0) {
        // Written anew: everything from the first line with text to the last.
        if (had_text) out_ += '\n';
        int first = 0;
        while (first <= last && rows_[first].empty()) ++first;
        for (int row = first; row <= last; ++row) (out_ += rows_[row]) += '\n';
    } else {
        bool started = false;
        for (int row = 0; row <= last; ++row) {
            const bool rolled_in = row + best_shift >= pc::SCREEN_ROWS;
            const bool changed = rolled_in ? true : rows_[row] != shown_[row + best_shift];
            if (!changed || (!started && rows_[row].empty())) continue;
            started = true;
            (out_ += rows_[row]) += '\n';
        }
    }
    std::swap(shown_, rows_);
    return out_;
}

}  // namespace terminal
