// What a player who hears the game is told at each still screen: what the game wrote since,
// in reading order; a line written again said again, a line only rolled up not.
#include "hosts/news/screen_news.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game_harness.h"

namespace {

using Lines = std::vector<std::string>;

// Writes `text` at column 1 of `row` as the game does, through the teletype, in the game's
// font and code page.
void write_row(pc::TextScreen& screen, int row, const std::string& text) {
    const std::string bytes = harness::kamenicky(text);
    screen.font = pc::Font::game;
    pc::move_cursor(screen, 1, row);
    pc::write_characters(screen, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A line at the bottom, the screen rolling up under it as a console line feed does.
void roll_in(pc::TextScreen& screen, const std::string& text) {
    pc::move_cursor(screen, 1, pc::SCREEN_ROWS);
    pc::console_line_feed(screen);
    write_row(screen, pc::SCREEN_ROWS, text);
}

struct Case {
    const char* what;
    std::function<void(pc::TextScreen&)> before;  // then a look, then a key read
    std::function<void(pc::TextScreen&)> after;   // then the look whose lines are checked
    Lines said;
};

TEST(ScreenNews, WhatTheGameWroteSinceTheLastLookIsSaidInReadingOrder) {
    const std::vector<Case> cases = {
        {"the same text written on the same row again is said again",
         [](auto& s) { write_row(s, 3, "Můžeš jít na:"); },
         [](auto& s) { write_row(s, 3, "Můžeš jít na:"); },
         {"", "Můžeš jít na:"}},
        {"rows A and B, of which B becomes C: C alone",
         [](auto& s) { write_row(s, 1, "A"), write_row(s, 2, "B"); },
         [](auto& s) { write_row(s, 2, "C"); },
         {"", "C"}},
        {"rows A and B written anew as A and C: both",
         [](auto& s) { write_row(s, 1, "A"), write_row(s, 2, "B"); },
         [](auto& s) { pc::clear(s), write_row(s, 1, "A"), write_row(s, 2, "C"); },
         {"", "A", "C"}},
        {"lines the screen rolled up are not said again; those rolled in are, a blank between",
         [](auto& s) { write_row(s, 24, "first"), write_row(s, 25, "second"); },
         [](auto& s) { roll_in(s, "third"), roll_in(s, ""), roll_in(s, "fifth"); },
         {"", "third", "", "fifth"}},
        {"a screen cleared and left blank says nothing",
         [](auto& s) { write_row(s, 25, "old"); },
         [](auto& s) { pc::clear(s); },
         {}},
        {"lines apart are paragraphs; text in its own background colour is a blank",
         [](auto&) {},
         [](auto& s) {
             write_row(s, 10, "Ahoj");
             s.text_color = 1, s.background = 1;
             write_row(s, 12, "skryté");
             s.text_color = 7, s.background = 0;
             write_row(s, 20, "konec");
         },
         {"Ahoj", "", "konec"}},
        {"a menu's leader dots are said as a dash, the story's three dots stay, blanks at the ends go",
         [](auto&) {},
         [](auto& s) {
             write_row(s, 21, "[A].....Cigarety   ");
             write_row(s, 22, "   ...a pak už jen ticho.");
             write_row(s, 23, "..........");
         },
         {"[A] – Cigarety", "...a pak už jen ticho."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::TextScreen screen;
        news::ScreenNews news;
        c.before(screen);
        news.look(screen, 0);
        c.after(screen);
        EXPECT_EQ(news.look(screen, 1), c.said);
        EXPECT_EQ(news.look(screen, 2), Lines{}) << "nothing written since";
    }
}

TEST(ScreenNews, ALineSaidIsNotSaidAgainUntilTheGameHasReadAKey) {
    pc::TextScreen screen;
    news::ScreenNews news;
    for (const char* round : {"first", "second"}) {
        SCOPED_TRACE(round);
        pc::clear(screen);
        write_row(screen, 12, "Kronobal");
        EXPECT_EQ(news.look(screen, 0), (round == std::string("first") ? Lines{"Kronobal"} : Lines{}));
        pc::clear(screen);
        write_row(screen, 12, "Tak trochu poblázněná textová hra z Česka.");
        EXPECT_EQ(news.look(screen, 0).size(), round == std::string("first") ? 2u : 0u);
    }
    write_row(screen, 12, "Tak trochu poblázněná textová hra z Česka.");
    EXPECT_EQ(news.look(screen, 1), (Lines{"", "Tak trochu poblázněná textová hra z Česka."}))
        << "after a key read the same line is new again";
}

TEST(ScreenNews, EachReaderHearsEverythingNewSinceItsOwnLastLook) {
    pc::TextScreen screen;
    news::ScreenNews often;
    news::ScreenNews seldom;
    write_row(screen, 1, "jedna");
    EXPECT_EQ(often.look(screen, 0), Lines{"jedna"});
    write_row(screen, 2, "dvě");
    EXPECT_EQ(often.look(screen, 1), (Lines{"", "dvě"}));
    EXPECT_EQ(seldom.look(screen, 1), (Lines{"jedna", "dvě"})) << "the other reader's looks take nothing from it";
}

TEST(ScreenNews, AScreenWhoseSerialsWentBackIsNewWhole) {
    pc::TextScreen screen;
    news::ScreenNews news;
    for (int i = 0; i < 30; ++i) write_row(screen, 5, "staré");
    news.look(screen, 0);
    pc::TextScreen other;
    write_row(other, 7, "nové");
    EXPECT_EQ(news.look(other, 0), (Lines{"", "nové"}));
}

}  // namespace
