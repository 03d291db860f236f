#include "hosts/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "hosts/terminal/cursor_moves.h"

namespace {

// An xterm as its terminfo entry describes it, padding and all left out.
terminal::TerminalCodes xterm() {
    return {.cup = "\033[%i%p1%d;%p2%dH",
            .hpa = "\033[%i%p1%dG",
            .vpa = "\033[%i%p1%dd",
            .cuf = "\033[%p1%dC",
            .cuf1 = "\033[C",
            .cub = "\033[%p1%dD",
            .cub1 = "\b",
            .cuu = "\033[%p1%dA",
            .cuu1 = "\033[A",
            .cud = "\033[%p1%dB",
            .cud1 = "\n",
            .cr = "\r",
            .ind = "\n",
            .el = "\033[K",
            .ed = "\033[J",
            .clear = "\033[H\033[2J",
            .setaf = "\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",
            .setab = "\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m",
            .sgr = "%?%p9%t\033(0%e\033(B%;\033[0%?%p6%t;1%;%?%p2%t;4%;%?%p1%p3%|%t;7%;%?%p4%t;5%;%?%p7%t;8%;m",
            .sgr0 = "\033(B\033[m",
            .bold = "\033[1m",
            .rev = "\033[7m",
            .civis = "\033[?25l",
            .cnorm = "\033[?12l\033[?25h",
            .cvvis = "\033[?12;25h",
            .am = true,
            .xenl = true,
            .bce = true};
}

TEST(CursorMoves, EachMoveTakesTheFewestBytesTheTerminalOffers) {
    const terminal::TerminalCodes codes = xterm();
    const terminal::CursorMoves moves(codes);
    struct Case {
        const char* what;
        terminal::CursorPlace from, to;
        terminal::Rewrites rewrites;
        std::string expected;
    };
    const Case cases[] = {
        {"from nowhere known", {}, {2, 4}, {}, "\033[3;5H"},
        {"one right", {2, 4}, {2, 5}, {}, "\033[C"},
        {"seven right", {2, 4}, {2, 11}, {}, "\033[7C"},
        {"two left", {2, 4}, {2, 2}, {}, "\b\b"},
        {"far left", {2, 60}, {2, 9}, {}, "\033[10G"},
        {"one down", {2, 4}, {3, 4}, {}, "\n"},
        {"one up", {2, 4}, {1, 4}, {}, "\033[A"},
        {"to the next line's start", {2, 40}, {3, 0}, {}, "\r\n"},
        {"over two cells written again", {2, 4}, {2, 6}, {.from_cursor = "ab", .from_line_start = {}}, "ab"},
        {"over cells longer to write than a move",
         {2, 4},
         {2, 6},
         {.from_cursor = "abcde", .from_line_start = {}},
         "\033[7G"},
        {"already there", {2, 4}, {2, 4}, {}, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(moves.append(out, c.from, c.to, c.rewrites), c.to) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(CursorMoves, ALineFeedThatReturnsTheCarriageIsNoMoveDown) {
    terminal::TerminalCodes codes = xterm();
    codes.newline_returns = true;
    const terminal::CursorMoves moves(codes);
    std::string out;
    moves.append(out, {2, 4}, {3, 4}, {});
    EXPECT_EQ(out, "\033[4d");
    out.clear();
    moves.append(out, {2, 40}, {3, 0}, {});
    EXPECT_EQ(out, "\n");
}

// A small terminal: 3 rows of 6 columns.
struct Terminal {
    terminal::ScreenWriter writer;
    explicit Terminal(terminal::TerminalCodes codes = xterm()) : writer(std::move(codes)) { writer.resize(3, 6); }

    void put(int row, int column, const std::wstring& text, terminal::TerminalStyle style) {
        for (std::size_t i = 0; i < text.size(); ++i)
            writer.frame_row(row)[column + static_cast<int>(i)] = {.glyph = text[i], .style = style};
    }
    std::string render() { return writer.render({}, terminal::CursorLook::hidden); }
};

constexpr terminal::TerminalStyle grey_on_black{.foreground = 7, .background = 0};
constexpr terminal::TerminalStyle red_on_green{.foreground = 1, .background = 2};

TEST(ScreenWriter, TheFirstFrameClearsInItsCommonestBackgroundAndWritesOnlyTheRest) {
    Terminal t;
    for (int row = 0; row < 3; ++row) t.put(row, 0, L"      ", grey_on_black);
    t.put(1, 1, L"ab", red_on_green);
    // Down a line and over the blank written again, one colour sequence for both colours.
    EXPECT_EQ(t.render(), "\033[?25l\033(B\033[0;40m\033[H\033[2J\n \033[31;42mab");
    // Again: nothing changed, nothing sent.
    EXPECT_EQ(t.render(), "");
}

TEST(ScreenWriter, BlanksAreComparedByTheirBackgroundOnly) {
    Terminal t;
    for (int row = 0; row < 3; ++row) t.put(row, 0, L"      ", grey_on_black);
    t.render();
    for (int row = 0; row < 3; ++row) t.put(row, 0, L"      ", {.foreground = 4, .background = 0});
    EXPECT_EQ(t.render(), "");
    t.put(0, 2, L" ", {.foreground = 4, .background = 1});
    EXPECT_EQ(t.render(), "  \033[41m ");
}

TEST(ScreenWriter, TextMovedUpARowIsScrolledWithALineFeedOnTheBottomRow) {
    Terminal t;
    t.put(0, 0, L"one   ", grey_on_black);
    t.put(1, 0, L"two   ", grey_on_black);
    t.put(2, 0, L"three ", grey_on_black);
    t.render();
    t.put(0, 0, L"two   ", grey_on_black);
    t.put(1, 0, L"three ", grey_on_black);
    t.put(2, 0, L"four  ", grey_on_black);
    // The cursor was left on the bottom row after "three": a line feed, back to column 0.
    EXPECT_EQ(t.render(), "\n\rfour");
}

TEST(ScreenWriter, ABlankTailIsClearedOnlyWhereTheTerminalFillsItsBackground) {
    terminal::TerminalCodes without_bce = xterm();
    without_bce.bce = false;
    for (const bool bce : {true, false}) {
        Terminal t(bce ? xterm() : without_bce);
        for (int row = 0; row < 3; ++row) t.put(row, 0, L"xxxxxx", grey_on_black);
        t.render();
        t.put(1, 1, L"     ", grey_on_black);
        EXPECT_EQ(t.render(), bce ? "\033[2;2H\033[K" : "\033[2;2H     ") << bce;
    }
}

TEST(ScreenWriter, ATerminalThatWrapsAtOnceNeverGetsItsBottomRightCell) {
    terminal::TerminalCodes codes = xterm();
    codes.xenl = false;
    Terminal t(codes);
    t.put(2, 4, L"yz", grey_on_black);
    const std::string sent = t.render();
    EXPECT_NE(sent.find('y'), std::string::npos);
    EXPECT_EQ(sent.find('z'), std::string::npos);
}

}  // namespace
