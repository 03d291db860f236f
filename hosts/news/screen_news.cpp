#include "hosts/news/screen_news.h"

#include <algorithm>

#include "pc/codepage.h"

namespace news {

namespace {

constexpr int LEADER_DOTS = 4;  // this many dots or more lead from a menu's key to its entry

bool shows(const pc::Cell& cell) {
    return cell.character != ' ' && cell.character != 0 && (cell.text_color & 15) != (cell.background & 7);
}

}  // namespace

std::string said_row(const pc::TextScreen& screen, int row) {
    const pc::Cell* cells = screen.row_cells(row);
    int begin = 0;
    int end = screen.columns;
    while (end > 0 && !shows(cells[end - 1])) --end;
    while (begin < end && !shows(cells[begin])) ++begin;
    std::string said;
    for (int column = begin; column < end;) {
        int dots = 0;
        while (column + dots < end && shows(cells[column + dots]) && cells[column + dots].character == '.') ++dots;
        if (dots >= LEADER_DOTS) {
            // Blanks about the dots are the dash's own.
            while (!said.empty() && said.back() == ' ') said.pop_back();
            said += " \u2013 ";
            column += dots;
            while (column < end && !shows(cells[column])) ++column;
            continue;
        }
        for (const int stop = column + std::max(dots, 1); column < stop; ++column)
            pc::append_utf8(said, shows(cells[column]) ? pc::cell_unicode(cells[column].character, screen.font) : U' ');
    }
    // A row of dots alone is a rule across the screen: a pause, nothing to say.
    const auto first = said.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    said = said.substr(first, said.find_last_not_of(' ') + 1 - first);
    return said == "\u2013" ? std::string() : said;
}

const std::vector<std::string>& ScreenNews::look(const pc::TextScreen& screen, std::uint64_t keys_read) {
    lines_.clear();
    if (keys_read != keys_read_) {
        keys_read_ = keys_read;
        heard_.clear();
    }
    // A screen whose serials went back is another screen: all of it is new.
    if (screen.write_serial < seen_serial_) seen_serial_ = 0;
    int last_row = 0;
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
        if (!screen.written_since(row, seen_serial_)) continue;
        std::string line = said_row(screen, row);
        if (line.empty()) continue;
        std::pair<int, std::string> heard{row, std::move(line)};
        if (std::find(heard_.begin(), heard_.end(), heard) != heard_.end()) continue;
        if ((last_row == 0 && said_before_) || (last_row != 0 && row != last_row + 1)) lines_.emplace_back();
        lines_.push_back(heard.second);
        heard_.push_back(std::move(heard));
        last_row = row;
    }
    seen_serial_ = screen.write_serial;
    said_before_ = said_before_ || last_row != 0;
    return lines_;
}

}  // namespace news
