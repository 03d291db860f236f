#include "world/room_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/text_shape.h"

namespace {

using namespace kronobal;
using harness::screen_lines;
using harness::visible_width;

bool is_number(const std::string& line) {
    return !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
}

struct Shape {
    const char* name;
    pc::Text text;
    std::size_t lines;
    const char* first_line;  // nullptr: a later state, which carries no number line
    bool ends_with_break;
    int highlights;  // -1 where the count is free (the marks must still pair up)
};

TEST(RoomTexts, KeepTheirShapeAndFitTheScreen) {
    const Shape shapes[] = {
        {"arrival", arrival_text, 6, "0", false, 3},
        {"meadow", meadow_text, 7, "2", false, 0},
        {"potato field", potato_field_text, 3, "5/1", false, 4},
        {"inside the crocodile", inside_crocodile_text, 2, nullptr, true, -1},
        {"robbers' den", robbers_den_text, 3, "11", false, -1},
        {"robbers smoking", robbers_smoking_text, 3, nullptr, true, -1},
        {"gate", gate_text, 5, "12", true, -1},
        {"fortress heart", fortress_heart_text, 4, "18", true, -1},
        {"west wall", west_wall_text, 7, "19", false, -1},
        {"rock top", rock_top_text, 10, "22", true, -1},
    };
    for (const pc::Edition e : pc::editions)
        for (const Shape& s : shapes) {
            SCOPED_TRACE(std::string(pc::edition_code(e)) + " " + s.name);
            const std::string text = s.text[e];
            const std::vector<std::string> lines = screen_lines(text);
            EXPECT_EQ(lines.size(), s.lines);
            if (s.first_line) {
                EXPECT_EQ(lines.front(), s.first_line);
            } else {
                EXPECT_FALSE(is_number(lines.front())) << lines.front();
            }
            EXPECT_EQ(!text.empty() && text.back() == '\n', s.ends_with_break);
            for (const std::string& line : lines) EXPECT_LE(visible_width(line), 78) << line;

            // An unpaired mark would paint the rest of the description in the highlight colour.
            const auto marks = std::count(text.begin(), text.end(), '~');
            EXPECT_EQ(marks % 2, 0);
            if (s.highlights >= 0) {
                EXPECT_EQ(marks / 2, s.highlights);
            }
        }
}

TEST(RoomTexts, WestWallSetsTheInscriptionApartWithAnEmptyFourthLine) {
    for (const pc::Edition e : pc::editions) {
        SCOPED_TRACE(pc::edition_code(e));
        const std::vector<std::string> lines = screen_lines(west_wall_text[e]);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[3], "");
        EXPECT_NE(lines[2], "");
        EXPECT_NE(lines[4], "");
    }
}

}  // namespace
