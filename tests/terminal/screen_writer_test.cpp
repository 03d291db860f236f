#include "hosts/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "hosts/terminal/cursor_moves.h"
#include "tests/terminal/terminal_emulator.h"
#include "tests/terminal/xterm_codes.h"

namespace {

// The same, without background colour erase: clearing leaves the default background.
terminal::TerminalCodes xterm_without_bce() {
    terminal::TerminalCodes codes = testing_terminal::xterm();
    codes.bce = false;
    return codes;
}

TEST(CursorMoves, EachMoveTakesTheFewestBytesTheTerminalOffers) {
    const terminal::TerminalCodes codes = testing_terminal::xterm();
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
        {"one up, by reverse index", {2, 4}, {1, 4}, {}, "\033M"},
        {"two up: the row by address, as short", {2, 4}, {0, 4}, {}, "\033[1d"},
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
    terminal::TerminalCodes codes = testing_terminal::xterm();
    codes.newline_returns = true;
    const terminal::CursorMoves moves(codes);
    std::string out;
    moves.append(out, {2, 4}, {3, 4}, {});
    EXPECT_EQ(out, "\033[4d");
    out.clear();
    moves.append(out, {2, 40}, {3, 0}, {});
    EXPECT_EQ(out, "\n");
}

// Its cursor moves keep a reference to its own codes, which a copy would share with a
// writer that may be gone.
static_assert(!std::is_copy_constructible_v<terminal::ScreenWriter> &&
              !std::is_copy_assignable_v<terminal::ScreenWriter>);
static_assert(!std::is_move_constructible_v<terminal::ScreenWriter> &&
              !std::is_move_assignable_v<terminal::ScreenWriter>);

// A small terminal: 3 rows of 6 columns.
struct Terminal {
    terminal::ScreenWriter writer;
    explicit Terminal(terminal::TerminalCodes codes = testing_terminal::xterm()) : writer(std::move(codes)) {
        writer.resize(3, 6);
    }

    void put(int row, int column, const std::wstring& text, terminal::TerminalStyle style) {
        for (std::size_t i = 0; i < text.size(); ++i)
            writer.frame_row(row)[column + static_cast<int>(i)] = {.glyph = text[i], .style = style};
    }
    // Every row the same.
    void fill(const std::wstring& text, terminal::TerminalStyle style) {
        for (int row = 0; row < 3; ++row) put(row, 0, text, style);
    }
    std::string render() { return writer.render({}, terminal::CursorLook::hidden); }
};

constexpr terminal::TerminalStyle grey_on_black{.foreground = 7, .background = 0};
constexpr terminal::TerminalStyle red_on_green{.foreground = 1, .background = 2};

TEST(ScreenWriter, TheFirstFrameClearsInItsCommonestBackgroundAndWritesOnlyTheRest) {
    Terminal t;
    t.fill(L"      ", grey_on_black);
    t.put(1, 1, L"ab", red_on_green);
    // Down a line and over the blank written again, one colour sequence for both colours.
    EXPECT_EQ(t.render(), "\033[?25l\033(B\033[0;40m\033[H\033[2J\n \033[31;42mab");
    // Again: nothing changed, nothing sent.
    EXPECT_EQ(t.render(), "");
}

TEST(ScreenWriter, BlanksAreComparedByTheirBackgroundOnly) {
    Terminal t;
    t.fill(L"      ", grey_on_black);
    t.render();
    t.fill(L"      ", {.foreground = 4, .background = 0});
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
    for (const bool bce : {true, false}) {
        Terminal t(bce ? testing_terminal::xterm() : xterm_without_bce());
        t.fill(L"xxxxxx", grey_on_black);
        t.render();
        t.put(1, 1, L"     ", grey_on_black);
        EXPECT_EQ(t.render(), bce ? "\033[2;2H\033[K" : "\033[2;2H     ") << bce;
    }
}

TEST(ScreenWriter, ATerminalThatWrapsAtOnceNeverGetsItsBottomRightCell) {
    terminal::TerminalCodes codes = testing_terminal::xterm();
    codes.xenl = false;
    Terminal t(codes);
    t.put(2, 4, L"yz", grey_on_black);
    const std::string sent = t.render();
    EXPECT_NE(sent.find('y'), std::string::npos);
    EXPECT_EQ(sent.find('z'), std::string::npos);
}

// An xterm, as the writer's tests draw on it.
testing_terminal::Dialect xterm_dialect(bool bce) {
    testing_terminal::Dialect dialect = testing_terminal::XTERM_DIALECT;
    dialect.bce = bce;
    return dialect;
}

// What the emulated terminal shows at a place, as the writer's cells say it.
terminal::TerminalCell shown(const testing_terminal::Emulator& screen, int row, int column) {
    const testing_terminal::EmulatedCell& cell = screen.at(row, column);
    return {
        .glyph = static_cast<wchar_t>(cell.glyph),
        .style = {
            .foreground = cell.foreground, .background = cell.background, .bold = cell.bold, .reverse = cell.reverse}};
}

// The colours of the sample frames: the PC's on black and on a colour, and the terminal's
// default ones with highlights in bold, as without colour or under NO_COLOR, where a
// terminal without background erase may clear too.
using FrameStyles = std::array<terminal::TerminalStyle, 3>;
constexpr FrameStyles PC_COLOURS = {
    {{.foreground = 7, .background = 0}, {.foreground = 10, .background = 0}, {.foreground = 1, .background = 2}}};
constexpr FrameStyles DEFAULT_COLOURS = {{{}, {.foreground = 10}, {.bold = true}}};
// Eight colours, the bright ones bold, as on the Linux console.
constexpr FrameStyles EIGHT_COLOURS = {{{.foreground = 7, .background = 0},
                                        {.foreground = 2, .background = 0, .bold = true},
                                        {.foreground = 1, .background = 2, .bold = true}}};

terminal::TerminalCodes with_normal_intensity(terminal::TerminalCodes codes) {
    codes.normal = "\033[22m";
    return codes;
}

// Black and the default background look alike on a terminal that said its default is black.
terminal::TerminalCell black_as_default(terminal::TerminalCell cell) {
    if (cell.style.background == 0 && !cell.style.reverse) cell.style.background = -1;
    return cell;
}

// Frames that change the screen every way a game does: a whole new screen of text, one
// moved up a row, a screen nearly blank, text on coloured backgrounds, blanks with
// another text colour, shorter lines written over longer ones with the rows below kept.
std::vector<std::vector<terminal::TerminalCell>> sample_frames(int rows, int columns, const FrameStyles& styles) {
    std::mt19937 random(19);
    std::vector<std::vector<terminal::TerminalCell>> frames;
    auto text = [&](int r, terminal::TerminalStyle style, double filled) {
        std::vector<terminal::TerminalCell> row(static_cast<std::size_t>(columns));
        for (auto& cell : row)
            cell = {.glyph = std::uniform_real_distribution<>(0, 1)(random) < filled
                                 ? static_cast<wchar_t>('a' + (random() + r) % 26)
                                 : L' ',
                    .style = style};
        return row;
    };
    for (int frame = 0; frame < 60; ++frame) {
        std::vector<terminal::TerminalCell> cells;
        const int kind = frame % 6;
        for (int r = 0; r < rows; ++r) {
            const terminal::TerminalStyle style = styles[(kind == 3 ? r : 0) % 3];
            const double filled = kind == 0 ? 0.8 : kind == 2 ? (r == rows - 1 ? 0.5 : 0.0) : 0.6;
            const auto row = text(r, style, filled);
            cells.insert(cells.end(), row.begin(), row.end());
        }
        if (kind == 1 && !frames.empty()) {
            // The last frame moved up a row, a new row under it.
            cells = frames.back();
            std::move(cells.begin() + columns, cells.end(), cells.begin());
            const auto row = text(rows - 1, styles[0], 0.5);
            std::copy(row.begin(), row.end(), cells.end() - columns);
        }
        if (kind == 4)
            for (auto& cell : cells)
                if (cell.glyph == L' ') cell.style.foreground = 4;
        if (kind == 5 && !frames.empty()) {
            // The last frame with every other row cut short: blank tails of its background.
            cells = frames.back();
            for (int r = frame % 2; r < rows; r += 2) {
                const int end = (r + 1) * columns;
                for (int c = r * columns + 2 + static_cast<int>(random() % 6); c < end; ++c)
                    cells[static_cast<std::size_t>(c)] = {.glyph = L' ', .style = cells[end - 1].style};
            }
        }
        frames.push_back(cells);
    }
    return frames;
}

// In the PC's colours a terminal without background erase is never cleared (the clear
// would leave the default background) until it says its default shows black, when black
// is drawn as the default; in the default colours it is, line by line and from a row down,
// and every one of those clears must really happen.
TEST(ScreenWriter, EveryFrameReplaysToItselfWithAndWithoutBackgroundErase) {
    constexpr int ROWS = 8, COLUMNS = 20;
    constexpr int NEVER = -1;
    struct Kind {
        const char* name;
        terminal::TerminalCodes codes;
        int told_black_at;  // the frame before which the terminal says its default is black
    };
    const Kind kinds[] = {
        {"bce", testing_terminal::xterm(), NEVER},
        {"no bce", xterm_without_bce(), NEVER},
        {"no bce, a black default told at once", xterm_without_bce(), 0},
        {"no bce, a black default told later", xterm_without_bce(), 7},
        {"bold off by normal intensity", with_normal_intensity(testing_terminal::xterm()), NEVER},
        {"no bce, bold off by normal intensity, a black default", with_normal_intensity(xterm_without_bce()), 3}};
    for (const Kind& kind : kinds) {
        for (const FrameStyles* styles : {&PC_COLOURS, &DEFAULT_COLOURS, &EIGHT_COLOURS}) {
            terminal::ScreenWriter writer(kind.codes);
            writer.resize(ROWS, COLUMNS);
            testing_terminal::Emulator screen(ROWS, COLUMNS, xterm_dialect(kind.codes.bce));
            int frame_number = 0;
            bool told = false;
            for (auto frame : sample_frames(ROWS, COLUMNS, *styles)) {
                if (frame_number == kind.told_black_at) {
                    writer.default_background_shows_black();
                    told = true;
                }
                // As the painter then converts the PC's colours.
                if (told) std::transform(frame.begin(), frame.end(), frame.begin(), black_as_default);
                for (int r = 0; r < ROWS; ++r) std::copy_n(frame.begin() + r * COLUMNS, COLUMNS, writer.frame_row(r));
                screen.play(writer.render({}, terminal::CursorLook::hidden));
                ASSERT_EQ(screen.fault(), "") << kind.name << ", frame " << frame_number;
                for (int r = 0; r < ROWS; ++r) {
                    for (int c = 0; c < COLUMNS; ++c) {
                        const terminal::TerminalCell want = frame[static_cast<std::size_t>(r * COLUMNS + c)];
                        const terminal::TerminalCell have =
                            told ? black_as_default(shown(screen, r, c)) : shown(screen, r, c);
                        ASSERT_TRUE(terminal::looks_same(have, want))
                            << kind.name << ", styles " << styles - &PC_COLOURS << ", frame " << frame_number
                            << ", row " << r << ", column " << c;
                    }
                }
                ++frame_number;
            }
        }
    }
}

// Told that its default background shows black, a terminal without bce is cleared where
// black blanks were written as spaces, and the news alone sends nothing.
TEST(ScreenWriter, ATerminalWithoutBackgroundEraseClearsInItsDefaultOnceItShowsBlack) {
    Terminal t(xterm_without_bce());
    t.fill(L"abcdef", grey_on_black);
    t.render();
    t.put(1, 1, L"     ", grey_on_black);
    EXPECT_EQ(t.render(), "\033[2;2H     ");
    t.writer.default_background_shows_black();
    constexpr terminal::TerminalStyle grey{.foreground = 7};
    t.fill(L"abcdef", grey);
    t.put(1, 1, L"     ", grey);
    EXPECT_EQ(t.render(), "");
    t.put(2, 1, L"     ", grey);
    EXPECT_EQ(t.render(), "\033[3;2H\033[K");
    // A background of another colour is still written in spaces.
    t.put(0, 0, L"      ", red_on_green);
    EXPECT_EQ(t.render().find("\033[K"), std::string::npos);
}

TEST(ScreenWriter, BoldGoesOffWithoutAResetWhereTheTerminalCan) {
    constexpr terminal::TerminalStyle bright_green{.foreground = 2, .background = 0, .bold = true};
    constexpr terminal::TerminalStyle green{.foreground = 2, .background = 0};
    const struct {
        const char* name;
        terminal::TerminalCodes codes;
        terminal::TerminalStyle after;
        std::string sent;
    } cases[] = {
        {"the colours kept", with_normal_intensity(testing_terminal::xterm()), green, "\033[22mb"},
        {"no normal intensity: a reset, the colours again", testing_terminal::xterm(), green, "\033(B\033[0;32;40mb"},
        {"to the default colours: a reset anyway",
         with_normal_intensity(testing_terminal::xterm()),
         {},
         "\033(B\033[mb"},
    };
    for (const auto& c : cases) {
        Terminal t(c.codes);
        t.fill(L"      ", green);
        t.put(0, 0, L"a", bright_green);
        t.put(0, 1, L"b", c.after);
        const std::string sent = t.render();
        EXPECT_EQ(sent.substr(sent.find('a') + 1), c.sent) << c.name;
    }
    EXPECT_EQ(terminal::normal_intensity("\033[3%p1%dm"), "\033[22m");
    EXPECT_EQ(terminal::normal_intensity("\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m"), "");
    EXPECT_EQ(terminal::normal_intensity(""), "");
}

// Where the cursor is far from home and what is drawn first is near it, the screen is
// cleared without the home that would only be moved away from.
TEST(ScreenWriter, AClearLeavesTheCursorWhereThatIsShorter) {
    terminal::TerminalCodes codes = testing_terminal::xterm();
    codes.clear_in_place = terminal::clear_without_home(codes.clear, "\033[H");
    ASSERT_EQ(codes.clear_in_place, "\033[2J");
    EXPECT_EQ(terminal::clear_without_home("\033[H\033[J", "\033[H"), "");
    EXPECT_EQ(terminal::clear_without_home("\033[2J", ""), "");
    for (const bool in_place : {true, false}) {
        Terminal t(in_place ? codes : testing_terminal::xterm());
        t.fill(L"abcdef", grey_on_black);
        t.writer.render({2, 2}, terminal::CursorLook::normal);
        t.fill(L"      ", grey_on_black);
        t.put(2, 3, L"x", grey_on_black);
        // From the cursor, one blank written again reaches the x.
        EXPECT_EQ(t.writer.render({2, 4}, terminal::CursorLook::normal),
                  in_place ? "\033[2J x" : "\033[H\033[2J\n\n   x")
            << in_place;
    }
}

// The frame stays from one render to the next, and only the rows asked for are compared
// and hashed again: written so, every frame must send what a frame written whole sends,
// and show itself. A row written but skipped would leave the terminal behind.
TEST(ScreenWriter, AFrameOfItsChangedRowsAloneSendsWhatTheWholeFrameSends) {
    constexpr int ROWS = 8, COLUMNS = 20;
    for (const bool bce : {true, false}) {
        terminal::ScreenWriter changed_rows(bce ? testing_terminal::xterm() : xterm_without_bce());
        terminal::ScreenWriter whole(bce ? testing_terminal::xterm() : xterm_without_bce());
        changed_rows.resize(ROWS, COLUMNS);
        whole.resize(ROWS, COLUMNS);
        testing_terminal::Emulator screen(ROWS, COLUMNS, xterm_dialect(bce));
        std::vector<terminal::TerminalCell> last;
        int frame_number = 0;
        for (const auto& frame : sample_frames(ROWS, COLUMNS, PC_COLOURS)) {
            for (int r = 0; r < ROWS; ++r) {
                const auto row = frame.begin() + r * COLUMNS;
                std::copy_n(row, COLUMNS, whole.frame_row(r));
                if (last.empty() || !std::equal(row, row + COLUMNS, last.begin() + r * COLUMNS))
                    std::copy_n(row, COLUMNS, changed_rows.frame_row(r));
            }
            last = frame;
            const std::string sent = changed_rows.render({}, terminal::CursorLook::hidden);
            ASSERT_EQ(sent, whole.render({}, terminal::CursorLook::hidden))
                << "bce " << bce << ", frame " << frame_number;
            screen.play(sent);
            ASSERT_EQ(screen.fault(), "") << "bce " << bce << ", frame " << frame_number;
            for (int r = 0; r < ROWS; ++r)
                for (int c = 0; c < COLUMNS; ++c)
                    ASSERT_TRUE(
                        terminal::looks_same(shown(screen, r, c), frame[static_cast<std::size_t>(r * COLUMNS + c)]))
                        << "bce " << bce << ", frame " << frame_number << ", row " << r << ", column " << c;
            ++frame_number;
        }
    }
}

TEST(ScreenWriter, ANewScreenClearsWhereThatIsShorterThanChangingItsCells) {
    Terminal t;
    t.fill(L"abcdef", grey_on_black);
    t.render();
    // Nearly all of it blank now: a clear in black and one letter.
    t.fill(L"      ", grey_on_black);
    t.put(0, 0, L"x", grey_on_black);
    EXPECT_EQ(t.render(), "\033[H\033[2Jx");
    // The top row kept, the rest nearly blank: cleared from the second row down.
    t.fill(L"abcdef", grey_on_black);
    t.render();
    t.put(1, 0, L"      ", grey_on_black);
    t.put(2, 0, L"y     ", grey_on_black);
    EXPECT_EQ(t.render(), "\033[2;1H\033[J\ny");
}

TEST(ScreenWriter, ATerminalWithoutBackgroundEraseNeverClearsIntoAColouredBackground) {
    Terminal t(xterm_without_bce());
    t.fill(L"abcdef", grey_on_black);
    t.render();
    t.fill(L"      ", grey_on_black);
    // Black is a colour of its own, not the default a clear would leave: every cell written.
    const std::string sent = t.render();
    EXPECT_EQ(sent.find("\033[2J"), std::string::npos);
    EXPECT_EQ(sent.find("\033[J"), std::string::npos);
    EXPECT_EQ(sent.find("\033[K"), std::string::npos);
    // In the default colours, the clear is right again.
    t.fill(L"abcdef", {});
    t.render();
    t.fill(L"      ", {});
    EXPECT_NE(t.render().find("\033[H\033[2J"), std::string::npos);
}

// A terminal whose entry has no `clear` (ansi+cup, avatar, one compiled without it) still
// loses what a resize left outside the new picture: the first frame clears by the means the
// entry has, or writes every cell.
TEST(ScreenWriter, TheFirstFrameClearsOldTextWithoutAClearCapability) {
    constexpr int ROWS = 6, COLUMNS = 10;
    struct Case {
        const char* what;
        bool ed, el, bce;
    };
    const Case cases[] = {
        {"home and clear to the end", true, true, true}, {"home and clear to the end, no bce", true, true, false},
        {"each line cleared", false, true, true},        {"each line cleared, no bce", false, true, false},
        {"every cell written", false, false, true},      {"every cell written, no bce", false, false, false},
    };
    for (const Case& c : cases) {
        for (const terminal::TerminalStyle style : {terminal::TerminalStyle{}, grey_on_black}) {
            terminal::TerminalCodes codes = c.bce ? testing_terminal::xterm() : xterm_without_bce();
            codes.clear.clear();
            if (!c.ed) codes.ed.clear();
            if (!c.el) codes.el.clear();
            terminal::ScreenWriter writer(codes);
            writer.resize(ROWS, COLUMNS);
            testing_terminal::Emulator screen(ROWS, COLUMNS, xterm_dialect(c.bce));
            screen.fill({.glyph = U'x', .foreground = 3, .background = 4});
            std::vector<terminal::TerminalCell> frame(static_cast<std::size_t>(ROWS * COLUMNS),
                                                      {.glyph = L' ', .style = style});
            for (int column = 3; column < 7; ++column)
                frame[static_cast<std::size_t>(2 * COLUMNS + column)] = {.glyph = L'a', .style = style};
            for (int r = 0; r < ROWS; ++r) std::copy_n(frame.begin() + r * COLUMNS, COLUMNS, writer.frame_row(r));
            screen.play(writer.render({}, terminal::CursorLook::hidden));
            ASSERT_EQ(screen.fault(), "") << c.what;
            for (int r = 0; r < ROWS; ++r) {
                for (int column = 0; column < COLUMNS; ++column) {
                    const std::size_t at = static_cast<std::size_t>(r * COLUMNS + column);
                    ASSERT_TRUE(terminal::looks_same(shown(screen, r, column), frame[at]))
                        << c.what << ", background " << style.background << ", row " << r << ", column " << column;
                }
            }
            // The next frame is as cheap as ever: nothing to send.
            EXPECT_EQ(writer.render({}, terminal::CursorLook::hidden), "") << c.what;
        }
    }
}

}  // namespace
