#include "screen/flying_letters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pc/machine.h"
#include "tests/support/timed_keys_host.h"

namespace {

using namespace kronobal;

// Flies `text` on a fresh PC and returns the virtual milliseconds it took.
std::int64_t fly(int step_delay, const std::string& text, harness::TimedKeysHost& host) {
    pc::run_machine(host, [&] {
        fly_text(step_delay, text.c_str());
        return 0;
    });
    return host.now_ms();
}

TEST(FlyText, TheLengthChoosesTheModeAndTheTimeIsExactlyItsPauses) {
    struct Case {
        int step_delay;
        int length;
        int mode;
        std::int64_t ms;
    };
    // The passes (40 or 80, each a pause per letter: the delay, halved in 80 columns),
    // then 500 ms, then 25 line feeds of 50 ms.
    const Case cases[] = {
        {4, 8, 1, 40 * 8 * 4 + 500 + 25 * 50},    // the title line
        {1, 42, 3, 0 + 500 + 25 * 50},            // the subtitle: 1 ms halves to none
        {2, 35, 1, 40 * 35 * 2 + 500 + 25 * 50},  // the longest line of 40 columns
        {2, 36, 3, 80 * 36 * 1 + 500 + 25 * 50},  // the shortest of 80
        {5, 36, 3, 80 * 36 * 2 + 500 + 25 * 50},  // 5 ms halves to 2
    };
    for (const Case& c : cases) {
        harness::TimedKeysHost host({});
        EXPECT_EQ(fly(c.step_delay, std::string(c.length, 'x'), host), c.ms) << c.length << " letters";
        EXPECT_EQ(pc::video_mode(), c.mode) << c.length << " letters";
    }
}

TEST(FlyText, OneLetterLandsInColumn19OfRow21AndTheScreenEndsEmpty) {
    harness::TimedKeysHost host({});
    host.record_screens = true;
    fly(3, "X", host);
    // The line has arrived when its 500 ms pause begins: after 40 passes of 3 ms.
    const pc::TextScreen* arrived = nullptr;
    for (const auto& shown : host.shown)
        if (shown.at_ms == 40 * 3) arrived = &shown.screen;
    ASSERT_NE(arrived, nullptr);
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
        for (int column = 1; column <= 40; ++column)
            EXPECT_EQ(arrived->at(column, row).character, row == 21 && column == 19 ? 'X' : ' ')
                << column << "," << row;
    EXPECT_EQ(flying_letters[0].x, 19);
    EXPECT_EQ(flying_letters[0].y, 21);

    const pc::TextScreen& end = pc::machine().screen;
    for (const pc::Cell& cell : end.cells) EXPECT_EQ(cell.character, ' ');
    EXPECT_EQ(end.cursor_type, pc::CURSOR_HIDDEN);
    EXPECT_EQ(end.cursor_row, 25);
}

TEST(FlyText, TheLineStandsCentredSlightlyLeftInOneOfTheNineColours) {
    harness::TimedKeysHost host({});
    fly(1, "Kronobal and more", host);  // 17 letters in 40 columns: columns 11 to 27
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(flying_letters[i].x, 11 + i);
        EXPECT_EQ(flying_letters[i].y, 21);
    }
    const std::set<int> nine = {15, 14, 13, 5, 7, 9, 10, 11, 12};
    EXPECT_TRUE(nine.count(pc::machine().screen.text_color));
    EXPECT_EQ(pc::machine().screen.background, 0);
}

TEST(InitLetter, NeverStartsInTheLastColumnOrOnTheBottomRowAndDrawsXFirst) {
    for (int mode : {1, 3}) {
        harness::TimedKeysHost host({});
        pc::run_machine(host, [mode] {
            pc::set_video_mode(mode);
            const int width = pc::screen_width();
            std::set<int> columns, rows;
            for (int i = 0; i < 20000; ++i) {
                FlyingLetter letter{};
                init_letter(letter, 10, 21, 'a');
                columns.insert(letter.x);
                rows.insert(letter.y);
            }
            EXPECT_EQ(*columns.begin(), 1);
            EXPECT_EQ(*columns.rbegin(), width - 1) << "mode " << mode;
            EXPECT_EQ(*rows.begin(), 1);
            EXPECT_EQ(*rows.rbegin(), 24);

            pc::seed_random(77);
            const int x = pc::scale_random(width - 1, pc::next_random()) + 1;
            const int y = pc::scale_random(24, pc::next_random()) + 1;
            pc::seed_random(77);
            FlyingLetter letter{};
            init_letter(letter, 10, 21, 'a');
            EXPECT_EQ(letter.x, x);
            EXPECT_EQ(letter.y, y);
            EXPECT_EQ(letter.target_x, 10);
            EXPECT_EQ(letter.character, 'a');
            return 0;
        });
    }
}

TEST(StepLetter, ErasesMovesDiagonallyThenStraightAndStaysOnArrival) {
    harness::TimedKeysHost host({});
    pc::run_machine(host, [] {
        pc::set_video_mode(1);
        FlyingLetter letter{.x = 5, .y = 19, .target_x = 9, .target_y = 21, .character = 'q'};
        const int expected[][2] = {{6, 20}, {7, 21}, {8, 21}, {9, 21}, {9, 21}};
        for (const auto& cell : expected) {
            const int from_x = letter.x, from_y = letter.y;
            step_letter(letter);
            EXPECT_EQ(letter.x, cell[0]);
            EXPECT_EQ(letter.y, cell[1]);
            EXPECT_EQ(pc::machine().screen.at(letter.x, letter.y).character, 'q');
            if (from_x != letter.x || from_y != letter.y) {
                EXPECT_EQ(pc::machine().screen.at(from_x, from_y).character, ' ');
            }
        }
        return 0;
    });
}

TEST(RandomColor, GivesEachOfTheNineColoursAndNoOther) {
    std::set<int> seen;
    pc::seed_random(5);
    for (int i = 0; i < 9000; ++i) seen.insert(random_color());
    EXPECT_EQ(seen, (std::set<int>{15, 14, 13, 5, 7, 9, 10, 11, 12}));
}

}  // namespace
