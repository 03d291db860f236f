#include "screen/title.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "pc/key_codes.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "screen/title_texts.h"
#include "tests/support/timed_keys_host.h"

namespace {

using namespace kronobal;
using harness::TimedKey;

constexpr pc::KeyCode SPACE = pc::KEYCODE_SPACE;
constexpr pc::KeyCode ENTER = pc::KEYCODE_ENTER;

constexpr std::int64_t SCROLL_OUT = 500 + 25 * 50;  // after every flying line
// One round of the title: the title line at 4 ms in 40 columns, the subtitle at none in
// 80, the maker's notice at 1 ms in 40.
constexpr std::int64_t TITLE_ROUND =
    (40 * 8 * 4 + SCROLL_OUT) + SCROLL_OUT + (40 * static_cast<std::int64_t>(35) * 1 + SCROLL_OUT);
constexpr std::int64_t INTRO = 300 + 15 * 50;  // the pause, then a line break a line

// Runs show_title and then one key read, as the turn loop does; returns that key.
pc::KeyCode title_then_key(harness::TimedKeysHost& host) {
    pc::KeyCode key = 0;
    pc::run_machine(host, [&] {
        show_title();
        EXPECT_FALSE(pc::key_waiting()) << "every key typed so far is thrown away";
        key = read_key();
        return 0;
    });
    return key;
}

std::vector<int> modes_shown(const harness::TimedKeysHost& host) {
    std::vector<int> modes;
    for (const auto& shown : host.shown)
        if (modes.empty() || modes.back() != shown.screen.mode) modes.push_back(shown.screen.mode);
    return modes;
}

TEST(Title, TheNoticeIsAsLongAsTheRoundAssumes) { EXPECT_EQ(std::strlen(maker_notice[pc::Edition::czech]), 35u); }

TEST(Title, AKeyDuringTheFirstLineStillLetsTheSubtitleAndTheNoticeRun) {
    harness::TimedKeysHost host({{1000, SPACE}, {20000, ENTER}});
    host.record_screens = true;
    EXPECT_EQ(title_then_key(host), ENTER);
    EXPECT_EQ(modes_shown(host), (std::vector<int>{1, 3, 1, 3}));  // title, subtitle, notice, intro
    // The intro stood complete at the end of the round; the key read waited from there.
    const pc::TextScreen* intro = nullptr;
    for (const auto& shown : host.shown)
        if (shown.at_ms == TITLE_ROUND + INTRO) intro = &shown.screen;
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->font, pc::machine().screen.font);
    EXPECT_EQ(intro->cursor_type, pc::CURSOR_HIDDEN);
}

TEST(Title, KeysDuringTheTitleAndDuringTheIntroAreAllThrownAway) {
    // Three in the title's round, two while the intro rolls up, then the one that counts.
    const std::int64_t rolling = TITLE_ROUND + 300 + 200;
    harness::TimedKeysHost host(
        {{100, SPACE}, {200, SPACE}, {300, ENTER}, {rolling, SPACE}, {rolling + 100, ENTER}, {30000, 0x1E61}});
    EXPECT_EQ(title_then_key(host), 0x1E61);
    EXPECT_EQ(host.now_ms(), 30000);
}

TEST(Title, AKeyWaitingAtTheStartSkipsTheAnimation) {
    harness::TimedKeysHost host({{0, SPACE}, {5000, ENTER}});
    host.record_screens = true;
    EXPECT_EQ(title_then_key(host), ENTER);
    EXPECT_EQ(modes_shown(host), (std::vector<int>{3}));
    EXPECT_EQ(host.shown.back().at_ms, 5000);
    EXPECT_EQ(host.shown[host.shown.size() - 2].at_ms, INTRO);
}

// The winning text: a line break, then 18 lines.
constexpr std::int64_t WINNING_TEXT = 18 * 50;

// Virtual time a credit line takes at 2 ms a step, halved in 80 columns.
std::int64_t credit_line_ms(const char* line) {
    const auto length = static_cast<std::int64_t>(std::strlen(line));
    return (length >= 36 ? 80 * length * 1 : 40 * length * 2) + SCROLL_OUT;
}

TEST(Ending, TwoQuickKeysAtTheWinningTextSkipTheCredits) {
    harness::TimedKeysHost host({{WINNING_TEXT + 50, ENTER}, {WINNING_TEXT + 60, SPACE}});
    host.record_screens = true;
    pc::run_machine(host, [] {
        clear_screen(7, 0);
        show_ending();
        EXPECT_TRUE(pc::key_waiting()) << "the key that ended the credits stays";
        return 0;
    });
    EXPECT_EQ(modes_shown(host), (std::vector<int>{3})) << "no line flew";
    EXPECT_EQ(host.now_ms(), WINNING_TEXT + 50 + 25 * 50 + 300);
}

TEST(Ending, AKeyDuringTheLastCreditLineEndsTheCreditsAfterIt) {
    const std::int64_t key_read = WINNING_TEXT + 50;
    std::int64_t at = key_read + 25 * 50 + (40 * 8 * 5 + SCROLL_OUT);  // scrolled away, the title line
    std::int64_t last_line_start = 0;
    for (int i = 0; pc::in_edition(credit_lines[i]) != nullptr; ++i) {
        at += 300;
        last_line_start = at;
        at += credit_line_ms(pc::in_edition(credit_lines[i]));
    }
    harness::TimedKeysHost host({{key_read, ENTER}, {last_line_start + 100, SPACE}});
    pc::run_machine(host, [] {
        clear_screen(7, 0);
        show_ending();
        EXPECT_TRUE(pc::key_waiting());
        return 0;
    });
    EXPECT_EQ(host.now_ms(), at + 300);
    EXPECT_EQ(pc::video_mode(), 3);
    EXPECT_EQ(pc::machine().screen.cursor_type, pc::CURSOR_HIDDEN);
}

}  // namespace
