// The shape of a game text on the screen, for the tests that keep every text within it.
#pragma once

#include <string>
#include <vector>

namespace harness {

// The lines a Kamenicky text puts on the screen. A final line break only closes the last
// line; it opens no line of its own.
inline std::vector<std::string> screen_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (text.empty() || text.back() != '\n') lines.push_back(line);
    return lines;
}

// One byte is one cell, and a highlight mark takes none.
inline int visible_width(const std::string& line) {
    int width = 0;
    for (char c : line) width += c != '~';
    return width;
}

}  // namespace harness
