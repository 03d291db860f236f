// The shape of every text the puzzles print: how many lines, whether it opens and closes
// with a line break, no line wider than 78 visible characters (the marks take no cell),
// and the highlight switched off again at the end.
#include <gtest/gtest.h>

#include <string>

#include "commands/watch_computer.h"
#include "tests/support/text_shape.h"
#include "world/dig_texts.h"
#include "world/key_texts.h"
#include "world/rope_fire_food_texts.h"

namespace {

using namespace kronobal;

struct Shape {
    const char* name;
    pc::Text text;
    int lines;
    bool opens_with_break;
    bool closes_with_break;
};

const Shape shapes[] = {
    {"worker's reward", worker_reward_text, 4, true, true},
    {"worker struck", worker_struck_text, 4, true, true},
    {"two half-heads", half_heads_text, 2, true, true},
    {"rope dug up", rope_dug_text, 2, true, true},
    {"crocodile and shovel", crocodile_dig_text, 2, true, true},
    {"iron key dug up", iron_key_dug_text, 1, true, true},
    {"nothing dug up", nothing_dug_text, 1, true, true},
    {"chest dug up", chest_dug_text, 3, true, true},
    {"robbers and shovel", robbers_dig_text, 2, true, true},
    {"button dug up", button_dug_text, 1, true, true},
    {"dig line 0", dig_failure_lines[0], 1, true, true},
    {"dig line 1", dig_failure_lines[1], 2, true, true},
    {"dig line 2", dig_failure_lines[2], 1, true, true},
    {"dig line 3", dig_failure_lines[3], 2, true, true},
    {"dig line 4", dig_failure_lines[4], 1, true, true},
    {"gate opened", gate_opened_text, 2, true, true},
    {"chest opened", chest_opened_text, 2, true, true},
    {"door kicked open", door_kicked_open_text, 3, true, true},
    {"key line 0", key_failure_lines[0], 1, false, true},
    {"key line 1", key_failure_lines[1], 1, false, true},
    {"key line 2", key_failure_lines[2], 1, false, true},
    {"treasure", treasure_text, 5, true, true},
    {"end wasted", end_wasted_text, 1, true, true},
    {"rope thrown", rope_thrown_text, 2, true, true},
    {"rope line 0", rope_failure_lines[0], 1, false, true},
    {"rope line 1", rope_failure_lines[1], 1, false, true},
    {"rope line 2", rope_failure_lines[2], 1, false, true},
    {"fire", fire_text, 6, true, true},
    {"match struck", match_struck_text, 1, true, true},
    {"robbers smoke", robbers_smoke_text, 4, true, true},
    {"cigarette smoked", cigarette_smoked_text, 1, true, true},
    {"no matches", no_matches_text, 2, true, true},
    {"crocodile fed", crocodile_fed_text, 3, true, true},
    {"snack eaten", snack_eaten_text, 2, true, true},
    {"thrown out of the swamp", out_of_the_swamp_text, 4, true, true},
    {"antidote", antidote_text, 3, true, true},
    {"crocodile poisoned", crocodile_poisoned_text, 5, true, true},
    {"button shock", button_shock_text, 1, true, true},
    {"opener 0", computer_openers[0], 2, false, true},
    {"opener 1", computer_openers[1], 3, false, true},
    {"opener 2", computer_openers[2], 1, false, true},
    {"opener 3", computer_openers[3], 2, false, true},
    {"opener 4", computer_openers[4], 4, false, true},
    {"saying 7", computer_sayings[7], 2, false, false},
    {"saying 8", computer_sayings[8], 7, false, true},
    {"hint 7", hint_table[7].general, 2, false, false},
    {"hint 19", hint_table[19].general, 1, false, true},
    {"hint 22", hint_table[22].general, 1, false, false},
};

// The lines between the opening break, if any, and the end.
std::vector<std::string> lines_of(const Shape& s, pc::Edition e) {
    const std::string text = s.text[e];
    return harness::screen_lines(s.opens_with_break ? text.substr(1) : text);
}

TEST(PuzzleTexts, KeepTheirLineCountsBreaksAndWidth) {
    for (const pc::Edition e : pc::editions)
        for (const Shape& s : shapes) {
            SCOPED_TRACE(std::string(pc::edition_code(e)) + " " + s.name);
            const std::string text = s.text[e];
            ASSERT_FALSE(text.empty());
            harness::expect_screen_shape(text, s.opens_with_break, s.closes_with_break, s.lines);
            int marks = 0;
            for (const char c : text) marks += c == '~';
            EXPECT_EQ(marks % 2, 0) << "the highlight would stay on after the text";
        }
}

TEST(PuzzleTexts, EveryHintSayingAndOneLineTextIsOneLineWide) {
    for (const pc::Edition e : pc::editions) {
        SCOPED_TRACE(pc::edition_code(e));
        // The texts not in the table above are single lines without breaks.
        std::vector<const char*> single;
        for (int saying = 0; saying < 7; ++saying) single.push_back(computer_sayings[saying][e]);
        for (const Hint& hint : hint_table) {
            if (hint.general[e] != nullptr && hint.general != hint_table[7].general &&
                hint.general != hint_table[19].general && hint.general != hint_table[22].general)
                single.push_back(hint.general[e]);
            if (hint.alternative[e] != nullptr) single.push_back(hint.alternative[e]);
        }
        for (const char* text : single) {
            const std::string s = text;
            EXPECT_EQ(s.find('\n'), std::string::npos) << s;
            EXPECT_LE(harness::visible_width(s), 78) << s;
        }
    }
}

TEST(PuzzleTexts, TheTreasureHasOnlyAnEllipsisOnItsFourthLine) {
    for (const pc::Edition e : pc::editions)
        EXPECT_EQ(lines_of({"treasure", treasure_text, 5, true, true}, e)[3], "...") << pc::edition_code(e);
}

TEST(PuzzleTexts, EveryOpenerEndsWithAColon) {
    for (const pc::Edition e : pc::editions) {
        for (const pc::Text& opener : computer_openers) {
            const std::string s = opener[e];
            ASSERT_GE(s.size(), 2u);
            EXPECT_EQ(s.substr(s.size() - 2), ":\n") << s;
        }
    }
}

}  // namespace
