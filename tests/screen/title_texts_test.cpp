// The shape of the texts around the game: the title screen's flying lines, the intro, the
// winning text and the credits. Lengths are Kamenicky bytes, one per character.
#include "screen/title_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/text_shape.h"

namespace {

using namespace kronobal;

struct Shape {
    const char* name;
    pc::Text text;
    int lines;  // not counting an opening line break
    bool opens_with_break;
    bool closes_with_break;
    std::size_t min_length;
    std::size_t max_length;
    bool flies;  // shown by the flying letters, which print every byte raw
};

const Shape shapes[] = {
    {"title", {{title_text, title_text}}, 1, false, false, 8, 8, true},
    // 42 characters: too long for 40 columns, so the subtitle always flies in 80.
    {"subtitle", subtitle_text, 1, false, false, 42, 42, true},
    // At most 35, so that the notice flies in 40 columns like the title.
    {"maker's notice", maker_notice, 1, false, false, 1, 35, true},
    {"intro", intro_text, 15, false, true, 900, 1000, false},
    {"winning", winning_text, 18, true, false, 1050, 1150, false},
};

TEST(TitleTexts, KeepTheirLineCountsBreaksLengthsAndWidth) {
    for (const pc::Edition e : pc::editions)
        for (const Shape& s : shapes) {
            SCOPED_TRACE(std::string(pc::edition_code(e)) + " " + s.name);
            const std::string text = s.text[e];
            ASSERT_FALSE(text.empty());
            EXPECT_GE(text.size(), s.min_length);
            EXPECT_LE(text.size(), s.max_length);
            const std::vector<std::string> lines =
                harness::expect_screen_shape(text, s.opens_with_break, s.closes_with_break, s.lines);
            // A line that leaves the highlight on would colour the start of the next one.
            for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '~') % 2, 0) << line;
            if (s.flies) {
                EXPECT_EQ(text.find('~'), std::string::npos) << "the mark would fly as a letter";
            }
        }
}

TEST(TitleTexts, CreditsAreTwentySixFlyingLinesClosedByTheNullEntry) {
    for (const pc::Edition e : pc::editions) {
        SCOPED_TRACE(pc::edition_code(e));
        ASSERT_EQ(credit_lines.back()[e], nullptr);
        int long_lines = 0;
        for (std::size_t i = 0; i + 1 < credit_lines.size(); ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_NE(credit_lines[i][e], nullptr) << "the cycle would end early";
            const std::string line = credit_lines[i][e];
            EXPECT_GE(line.size(), 14u) << line;
            EXPECT_LE(line.size(), 46u) << line;
            EXPECT_EQ(line.find_first_of("~\n"), std::string::npos) << line;
            long_lines += line.size() >= 36;
        }
        EXPECT_EQ(credit_lines.size() - 1, 26u);
        // Only these three switch the credits to 80 columns.
        EXPECT_EQ(long_lines, 3);
    }
}

TEST(TitleTexts, AreKamenickyBytesNotUtf8) {
    // A text that missed its conversion would show its accented letters as two box-drawing
    // characters each: UTF-8 leads every Czech letter with 0xC3 to 0xC5, which Kamenicky
    // draws as frame pieces (0xB0 to 0xDF), and no game text draws frames.
    std::vector<pc::Text> texts = {{{title_text, title_text}}, subtitle_text, maker_notice, intro_text, winning_text};
    texts.insert(texts.end(), credit_lines.begin(), credit_lines.end() - 1);
    for (const pc::Edition e : pc::editions)
        for (const pc::Text& each : texts) {
            const std::string text = each[e];
            const auto frame = std::find_if(text.begin(), text.end(), [](char c) {
                const unsigned char byte = static_cast<unsigned char>(c);
                return byte >= 0xB0 && byte <= 0xDF;
            });
            EXPECT_EQ(frame, text.end()) << "at byte " << frame - text.begin() << " of a text starting "
                                         << text.substr(0, 8);
        }
}

}  // namespace
