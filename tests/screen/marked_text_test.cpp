#include "screen/marked_text.h"

#include <gtest/gtest.h>

#include "pc/kamenicky.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"

namespace {

using kronobal::ColorScheme;
using kronobal::print_marked;

constexpr ColorScheme scheme{2, 0, 14, 0};

const pc::TextScreen& screen() { return pc::machine().screen; }

TEST(PrintMarked, TildesSwitchColoursAcrossAFormattedArgument) {
    harness::run("", [] {
        kronobal::clear_screen(7, 0);
        // The name carries its own marks, so inside the menu line they flip the pair again.
        print_marked(kronobal::list_colors, "\n[~%c~].....~%s~"_k, 'A', "Au ~Klíč~"_k);
        EXPECT_EQ(harness::row(screen(), 25), "[A].....Au Klíč");
        EXPECT_EQ(harness::fg_row(screen(), 25).substr(0, 16), "3c333333ccc33337");
        // The highlight ended off: the next character written is in the normal pair.
        EXPECT_EQ(screen().text_color, 3);
    });
}

TEST(PrintMarked, HighlightStateStartsOffInEveryCallAndOddMarksLeaveTheHighlightSet) {
    harness::run("", [] {
        kronobal::clear_screen(7, 0);
        print_marked(scheme, "a~b"_k);
        EXPECT_EQ(screen().text_color, 14);
        print_marked(scheme, "c"_k);
        print_marked(scheme, "~~"_k);
        EXPECT_EQ(screen().text_color, 2);
        print_marked(scheme, ""_k);
        EXPECT_EQ(harness::row(screen(), 25), "abc");
        EXPECT_EQ(harness::fg_row(screen(), 25).substr(0, 4), "2e27");
        EXPECT_EQ(screen().cursor_column, 4);
    });
}

TEST(PrintMarked, PausesFiftyMillisecondsAtEveryLineBreakAndNowhereElse) {
    struct Case {
        const char* text;
        std::int64_t ms;
    };
    const Case cases[] = {{"", 0},
                          {"no break at all, however long the line is", 0},
                          {"\n", 50},
                          {"\n\n", 100},
                          {"one\ntwo\nthree\n", 150}};
    for (const Case& c : cases) {
        const std::string text = harness::kamenicky(c.text);
        const harness::Played played = harness::run("", [&] { print_marked(scheme, "%s", text.c_str()); });
        EXPECT_EQ(played.final_screen.ms, c.ms) << '"' << c.text << '"';
    }
}

TEST(PrintMarked, ALineBreakThenALetterAfterClearingShowsItOnTheBottomRowBelowAnEmptyOne) {
    harness::run("", [] {
        kronobal::clear_screen(7, 0);
        EXPECT_EQ(screen().cursor_column, 1);
        EXPECT_EQ(screen().cursor_row, 25);
        print_marked(scheme, "\nx"_k);
        EXPECT_EQ(harness::row(screen(), 25), "x");
        EXPECT_EQ(harness::row(screen(), 24), "");
        EXPECT_EQ(screen().at(1, 25).text_color, 2);
    });
}

TEST(PrintMarked, AnEightyCharacterLineAndItsLineBreakLeaveAnEmptyLine) {
    harness::run("", [] {
        kronobal::clear_screen(7, 0);
        const std::string line(80, '=');
        print_marked(scheme, "%s\nnext"_k, line.c_str());
        EXPECT_EQ(harness::row(screen(), 23), line);
        EXPECT_EQ(harness::row(screen(), 24), "");
        EXPECT_EQ(harness::row(screen(), 25), "next");
    });
}

TEST(PrintMarked, TextsLongerThanTheBufferAreCutInsteadOfOverflowing) {
    harness::run("", [] {
        kronobal::clear_screen(7, 0);
        const std::string huge(5000, 'x');
        print_marked(scheme, "%s"_k, huge.c_str());
        // 2047 characters fill 25 full rows and 47 more, so the screen scrolled and the
        // cursor stands after the 47th character of the last row.
        EXPECT_EQ(screen().cursor_row, 25);
        EXPECT_EQ(screen().cursor_column, (2047 % 80) + 1);
    });
}

TEST(ReadKey, CharacterByte255BecomesNoCharacterAndTheScanCodeIsKept) {
    struct Case {
        const char* key;
        pc::KeyCode expected;
    };
    const Case cases[] = {{"<0x12FF>", 0x1200}, {"<0x00FF>", 0x0000}, {"<0x1265>", 0x1265}, {"<Up>", 0x4800}};
    for (const Case& c : cases) {
        pc::KeyCode got = 0xDEAD;
        harness::run(c.key, [&] { got = kronobal::read_key(); });
        EXPECT_EQ(got, c.expected) << c.key;
    }
}

TEST(KeyLetter, TakesLowerCaseLettersAsCapitalsAndLeavesEverythingElse) {
    EXPECT_EQ(kronobal::key_letter(0x1265), 'E');
    EXPECT_EQ(kronobal::key_letter(0x1245), 'E');
    EXPECT_EQ(kronobal::key_letter(0x0087), 0x87);  // a Czech letter stays as it is
    EXPECT_EQ(kronobal::key_letter(0x4800), 0);
    EXPECT_EQ(kronobal::key_letter(0x0040), '@');
    EXPECT_EQ(kronobal::key_letter(0x007B), '{');
}

}  // namespace
