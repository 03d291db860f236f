// The shape of a game text on the screen, for the tests that keep every text within it.
#pragma once

#include <gtest/gtest.h>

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

// Expects `text` to open and close with a line break or not, as said, and to put `lines`
// lines on the screen (an opening break not counted), none wider than 78 cells, within a
// frame's border. Returns those lines.
inline std::vector<std::string> expect_screen_shape(const std::string& text, bool opens_with_break,
                                                    bool closes_with_break, int lines) {
    EXPECT_EQ(!text.empty() && text.front() == '\n', opens_with_break);
    EXPECT_EQ(!text.empty() && text.back() == '\n', closes_with_break);
    std::vector<std::string> shown = screen_lines(opens_with_break && !text.empty() ? text.substr(1) : text);
    EXPECT_EQ(static_cast<int>(shown.size()), lines);
    for (const std::string& line : shown) EXPECT_LE(visible_width(line), 78) << line;
    return shown;
}

}  // namespace harness
