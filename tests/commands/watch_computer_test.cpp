#include "commands/watch_computer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "pc/machine.h"
#include "screen/marked_text.h"
#include "tests/support/game_harness.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/world_setup.h"
#include "tests/world/effect_screen.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

using harness::UtcClock;

constexpr std::int64_t MIDNIGHT = 999993600;  // 2001-09-09 00:00:00 UTC

TEST(Watch, ShowsTheTimeOfDayWithTheHoursPaddedBySpaceAndTheRestByZero) {
    const UtcClock utc;
    struct Case {
        std::int64_t time;
        const char* shown;
    };
    const Case cases[] = {
        {MIDNIGHT + 7 * 3600 + 5 * 60 + 9, "skutečnost: Je právě:  7:05:09 hodin!"},
        {MIDNIGHT, "skutečnost: Je právě:  0:00:00 hodin!"},
        {MIDNIGHT + 23 * 3600 + 59 * 60 + 59, "skutečnost: Je právě: 23:59:59 hodin!"},
    };
    for (const Case& c : cases) {
        harness::new_game();
        harness::carry({WATCH});
        const auto map_before = room_table;
        const auto tell_the_time = [] {
            clear_screen(7, 0);
            use_watch();
        };
        const harness::Played played = harness::run("", tell_the_time, {.start_time = c.time});
        EXPECT_EQ(harness::row(played.final_screen.screen, 23),
                  "Pozorně ses zadíval na své hodinky zn. Větrov - a zjistil jsi zajímavou");
        EXPECT_EQ(harness::row(played.final_screen.screen, 24), c.shown);
        EXPECT_EQ(inventory, (Inventory{{WATCH}}));
        EXPECT_EQ(harness::changed_rooms(map_before), "");
    }
}

enum class Answer { saying, general, alternative };

struct ComputerCase {
    RoomId room;
    Answer at_first;  // in state 0
    Answer later;     // in states 1 and 2
};

// Every location, and what the computer tells there before and after its state moves on.
constexpr ComputerCase computer_cases[] = {
    {ARRIVAL, Answer::saying, Answer::saying},        {ROCK_FOOT, Answer::general, Answer::general},
    {MEADOW, Answer::general, Answer::general},       {DEEP_FOREST, Answer::saying, Answer::saying},
    {FORK, Answer::saying, Answer::saying},           {POTATO_FIELD, Answer::general, Answer::general},
    {WOODPILE, Answer::general, Answer::alternative}, {RIVERBANK_EAST, Answer::general, Answer::saying},
    {FORD, Answer::general, Answer::saying},          {RIVERBANK_WEST, Answer::saying, Answer::saying},
    {PATH_END, Answer::general, Answer::saying},      {ROBBERS_DEN, Answer::general, Answer::saying},
    {GATE, Answer::general, Answer::saying},          {RIVER_PATH, Answer::saying, Answer::saying},
    {BIG_TREE, Answer::general, Answer::general},     {SOUTH_CROSSROADS, Answer::saying, Answer::saying},
    {EAST_WALL, Answer::saying, Answer::saying},      {CHEST_SITE, Answer::general, Answer::alternative},
    {FORTRESS_HEART, Answer::saying, Answer::saying}, {WEST_WALL, Answer::general, Answer::general},
    {GOLDEN_DOOR, Answer::general, Answer::saying},   {TREETOP, Answer::saying, Answer::saying},
    {ROCK_TOP, Answer::general, Answer::general},
};
static_assert(std::size(computer_cases) == LOCATION_COUNT);

TEST(Computer, GivesTheHintForTheRoomAndItsStateOrElseASaying) {
    for (const ComputerCase& c : computer_cases) {
        for (std::int16_t state : {0, 1, 2}) {
            for (unsigned seed : {3u, 12345u}) {
                SCOPED_TRACE(testing::Message() << "room " << c.room << " state " << state << " seed " << seed);
                harness::new_game();
                harness::carry({COMPUTER});
                room_table[c.room].state = state;
                const auto map_before = room_table;

                pc::seed_random(seed);
                const int first = pc::next_random();
                const int second = pc::next_random();
                const int third = pc::next_random();
                const Answer answer = state == 0 ? c.at_first : c.later;
                const char* told =
                    pc::in_edition(answer == Answer::general       ? hint_table[c.room].general
                                   : answer == Answer::alternative ? hint_table[c.room].alternative
                                                                   : computer_sayings[pc::scale_random(9, second)]);
                ASSERT_NE(told, nullptr);
                // The opener's own line break and the format's leave one empty line.
                const std::string expected =
                    std::string(pc::in_edition(computer_openers[pc::scale_random(5, first)])) + "\n" + told;

                harness::run("", [&] {
                    pc::seed_random(seed);
                    clear_screen(7, 0);
                    use_computer(c.room);
                    EXPECT_SHOWN(pc::machine().screen, "\n" + expected);
                    // A hint takes one draw, a saying two: opener first, then saying.
                    EXPECT_EQ(pc::next_random(), answer == Answer::saying ? third : second);
                });
                EXPECT_EQ(harness::changed_rooms(map_before), "");
                EXPECT_EQ(inventory, (Inventory{{COMPUTER}}));
            }
        }
    }
}

TEST(Computer, HintsExistExactlyWhereTheyCanBeShownInEveryEdition) {
    for (const pc::Edition e : pc::editions) {
        SCOPED_TRACE(pc::edition_code(e));
        for (const ComputerCase& c : computer_cases) {
            const bool general_shown = c.at_first == Answer::general || c.later == Answer::general;
            EXPECT_EQ(hint_table[c.room].general[e] != nullptr, general_shown) << "room " << c.room;
            EXPECT_EQ(hint_table[c.room].alternative[e] != nullptr, c.later == Answer::alternative)
                << "room " << c.room;
        }
        for (RoomId room = LOCATION_COUNT; room < ROOM_TABLE_SIZE; ++room) {
            EXPECT_EQ(hint_table[room].general[e], nullptr);
            EXPECT_EQ(hint_table[room].alternative[e], nullptr);
        }
    }
}

TEST(Computer, ShowsTheBasicListingWithItsLineNumbersRightAligned) {
    // Saying 8, with the screen as the player reads it.
    harness::run("", [] {
        clear_screen(7, 0);
        print_marked(narrative_colors, "%s", computer_sayings[8]);
        const pc::TextScreen& screen = pc::machine().screen;
        EXPECT_EQ(harness::row(screen, 18), "Nemám čas, právě provádím tento program:");
        EXPECT_EQ(harness::row(screen, 19), "");
        EXPECT_EQ(harness::row(screen, 20), "  5 CLS");
        EXPECT_EQ(harness::row(screen, 21), " 10 REM Ukazka programu v jazyce BASIC:");
        EXPECT_EQ(harness::row(screen, 22), " 20 PRINT \"Ahoj, jak se mas?\"");
        EXPECT_EQ(harness::row(screen, 23), " 30 PRINT \"Dobre.\"");
        EXPECT_EQ(harness::row(screen, 24), " 40 GoTo 10");
    });
}

}  // namespace
