#include "commands/item_menus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/use_command.h"
#include "model/item_lists.h"
#include "tests/commands/command_fixtures.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_invariants.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;
using fixtures::carry;
using fixtures::lay;
using fixtures::run_command;
using fixtures::screen_text;

std::vector<ObjectId> objects_in(std::span<const ObjectId> slots) {
    std::vector<ObjectId> objects;
    for (ObjectId object : slots)
        if (object != NOTHING) objects.push_back(object);
    return objects;
}
std::vector<ObjectId> carried() { return objects_in(inventory.slots); }
std::vector<ObjectId> lying_in(RoomId room) { return objects_in(room_table[room].items.slots); }

bool shows(const harness::Screen& screen, const std::string& line) {
    return screen_text(screen).find(line) != std::string::npos;
}

TEST(Taking, WithAInTheLandingPlaceLeavesMatchesAndWatchAsAAndBAndPutsTheCigarettesLast) {
    carry({SHOVEL});
    harness::Played played = run_command("a x", [] { take_item(ARRIVAL); });
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.keys_pressed, 2);
    ASSERT_EQ(played.waits.size(), 2u);
    harness::expect_golden("commands_take_menu", played.waits[0]);
    harness::expect_golden("commands_take_cigarettes", played.waits[1]);
    EXPECT_EQ(lying_in(ARRIVAL), (std::vector<ObjectId>{MATCHES, WATCH}));
    EXPECT_EQ(carried(), (std::vector<ObjectId>{SHOVEL, CIGARETTES}));

    played = run_command("x", [] { show_inventory(); });
    EXPECT_EQ(played.keys_pressed, 1);
    harness::expect_golden("commands_inventory", played.waits[0]);

    // The letters stand for places in the list as it is now.
    played = run_command("b x", [] { take_item(ARRIVAL); });
    EXPECT_EQ(harness::row(played.waits[0].screen, 24), "[A].....Zápalky");
    EXPECT_EQ(harness::row(played.waits[0].screen, 25), "[B].....Hodinky");
    EXPECT_EQ(lying_in(ARRIVAL), (std::vector<ObjectId>{MATCHES}));
    EXPECT_EQ(carried(), (std::vector<ObjectId>{SHOVEL, CIGARETTES, WATCH}));
}

// Each refusal names the first thing that stands in the way and reads only the final key.
TEST(Refusals, ComeInTheirFixedOrderAndWaitForOneKey) {
    struct Case {
        const char* what;
        std::function<void()> world;
        std::function<void()> command;
        const char* message;
        const char* golden;  // nullptr: no golden screen
    };
    const Case cases[] = {
        {"take with twelve carried where nothing lies",
         [] {
             carry({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
         },
         [] { take_item(MEADOW); }, "Už máš toho dost!", "commands_take_inventory_full"},
        {"take with eleven carried where nothing lies",
         [] {
             carry({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
         },
         [] { take_item(MEADOW); }, "Není co vzít!", nullptr},
        {"put down with nothing carried where eight objects lie",
         [] {
             carry({});
             lay(MEADOW, {1, 2, 3, 4, 5, 6, 7, 8});
         },
         [] { drop_item(MEADOW); }, "Co chceš položit, dyť nic neneseš (jojonejseš)!", "commands_drop_nothing_carried"},
        {"put down where eight objects lie",
         [] {
             carry({9});
             lay(MEADOW, {1, 2, 3, 4, 5, 6, 7, 8});
         },
         [] { drop_item(MEADOW); }, "Není tu nikde dost místa!", nullptr},
        {"examine with nothing carried", [] { carry({}); }, [] { examine_item(); },
         "Ach ta Skleněná Róza a už v tak mladém věku.", "commands_examine_nothing_carried"},
        {"use with nothing carried", [] { carry({}); }, [] { use_item(ARRIVAL); },
         "Co chceš použít, dyť nic neneseš (jojonejseš)!", "commands_use_nothing_carried"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::new_game();
        c.world();
        const auto inventory_before = inventory;
        const auto room_table_before = room_table;
        const harness::Played played = run_command("a x x", c.command);
        EXPECT_EQ(played.status, 0);
        EXPECT_EQ(played.keys_pressed, 1) << "no choice is read, only the final key";
        ASSERT_EQ(played.waits.size(), 1u);
        EXPECT_TRUE(shows(played.waits[0], c.message)) << screen_text(played.waits[0]);
        EXPECT_FALSE(shows(played.waits[0], "[A]")) << "no menu";
        EXPECT_EQ(inventory, inventory_before);
        EXPECT_EQ(room_table, room_table_before);
        if (c.golden != nullptr) harness::expect_golden(c.golden, played.waits[0]);
    }
}

// Three entries are listed in every case; the message is each command's own.
struct MenuCommand {
    const char* name;
    std::function<void()> command;
    const char* nothing_chosen;
};

const MenuCommand menu_commands[] = {
    {"take", [] { take_item(ARRIVAL); }, "Jakýmsi nedopatřením se stalo, že si's vzal nic"},
    {"put down", [] { drop_item(ARRIVAL); }, "Jakýmsi nedopatřením se stalo, že's položil nic"},
    {"examine", [] { examine_item(); }, "Nic jsi neprozkoumal!"},
    {"use", [] { use_item(ARRIVAL); }, "Jakýmsi nedopatřením se stalo, že's použil nic"},
};

TEST(Choosing, KeysOutsideTheMenuChooseNothingAndStillWaitOnce) {
    // D is one past the menu; @ is one below A; č and alpha are above Z; the rest have no
    // letter at all (Alt-A and F1 have no character, and a character of 255 reads as none).
    const char* keys[] = {"d",    "D",      "z",    "@",       "1",        "<Space>", "<Enter>", "<Esc>",
                          "<Up>", "<Left>", "<F1>", "<Alt-A>", "<0x1EFF>", "č",       "<0x00E0>"};
    for (const MenuCommand& m : menu_commands) {
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(m.name) + " with " + key);
            harness::new_game();
            carry({SHOVEL, ROPE, SNACK});  // the landing place keeps its three objects
            const auto inventory_before = inventory;
            const auto room_table_before = room_table;
            const harness::Played played = run_command(std::string(key) + " x x", m.command);
            EXPECT_EQ(played.status, 0);
            EXPECT_EQ(played.keys_pressed, 2);
            ASSERT_EQ(played.waits.size(), 2u);
            EXPECT_TRUE(shows(played.waits[1], m.nothing_chosen)) << screen_text(played.waits[1]);
            EXPECT_EQ(inventory, inventory_before);
            EXPECT_EQ(room_table, room_table_before);
        }
    }
}

TEST(Choosing, LowerAndUpperCaseChooseTheSameEntryAndOnlyTheCharacterCounts) {
    struct Case {
        const char* key;
        ObjectId taken;
    };
    // <0x1E42> is the A key's scan code with the character B, as Caps Lock and Shift can give.
    const Case cases[] = {{"a", CIGARETTES}, {"A", CIGARETTES}, {"b", MATCHES},       {"B", MATCHES},
                          {"c", WATCH},      {"C", WATCH},      {"<0x1E42>", MATCHES}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        harness::new_game();
        run_command(std::string(c.key) + " x", [] { take_item(ARRIVAL); });
        EXPECT_EQ(carried(), std::vector<ObjectId>{c.taken});
        EXPECT_EQ(lying_in(ARRIVAL).size(), 2u);
    }
}

TEST(LetteredMenu, AKeyNamesOwnMarksFlipTheColoursInsideItsLine) {
    carry({GOLD_KEY, SILVER_KEY, IRON_KEY});
    const harness::Played played = run_command("a x", [] { drop_item(ARRIVAL); });
    harness::expect_golden("commands_drop_menu_keys", played.waits[0]);
    // The letter highlighted, the dots normal, the metal highlighted and "Klíč" normal again.
    EXPECT_EQ(harness::row(played.waits[0].screen, 23), "[A].....Au Klíč");
    EXPECT_EQ(harness::fg_row(played.waits[0].screen, 23).substr(0, 16), "3c333333ccc33337");
    // The outcome line formats the name into one text as well: "Au " highlighted, "Klíč" not.
    EXPECT_EQ(harness::row(played.waits[1].screen, 24), "Položil jsi tuto věc: Au Klíč");
    EXPECT_EQ(harness::fg_row(played.waits[1].screen, 24).substr(22, 8), "eee22227");
    EXPECT_EQ(lying_in(ARRIVAL), (std::vector<ObjectId>{CIGARETTES, MATCHES, WATCH, GOLD_KEY}));
}

TEST(LetteredMenu, AFullInventoryIsLetteredAToLAndMNamesNothing) {
    carry({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    harness::Played played = run_command("m x", [] { drop_item(ROCK_FOOT); });
    EXPECT_TRUE(lying_in(ROCK_FOOT).empty());
    played = run_command("l x", [] { drop_item(ROCK_FOOT); });
    harness::expect_golden("commands_drop_menu_full_inventory", played.waits[0]);
    EXPECT_EQ(lying_in(ROCK_FOOT), std::vector<ObjectId>{THE_END});
    EXPECT_EQ(count_items(inventory), 11);
}

TEST(Taking, WorksWhereEightObjectsLieAndUpToTheTwelfthObjectCarried) {
    carry({1, 2, 3, 4});
    lay(ARRIVAL, {5, 6, 7, 8, 9, 10, 11, 12});
    run_command("h x", [] { take_item(ARRIVAL); });
    EXPECT_EQ(carried(), (std::vector<ObjectId>{1, 2, 3, 4, 12}));
    EXPECT_EQ(lying_in(ARRIVAL), (std::vector<ObjectId>{5, 6, 7, 8, 9, 10, 11}));

    harness::new_game();
    carry({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    lay(ARRIVAL, {12});
    run_command("a x", [] { take_item(ARRIVAL); });
    EXPECT_EQ(count_items(inventory), 12);
    const harness::Played refused = run_command("a x", [] { take_item(ARRIVAL); });
    EXPECT_EQ(refused.keys_pressed, 1);
    EXPECT_TRUE(shows(refused.waits[0], "Už máš toho dost!"));
}

TEST(Dropping, PutsTheObjectBehindThoseAlreadyThereAndClosesTheGapInTheInventory) {
    carry({SHOVEL, ROPE, SNACK});
    const harness::Played played = harness::play_turns("o b x");  // then the next turn waits
    EXPECT_EQ(harness::world_faults(), "");
    EXPECT_EQ(lying_in(ARRIVAL), (std::vector<ObjectId>{CIGARETTES, MATCHES, WATCH, ROPE}));
    EXPECT_EQ(carried(), (std::vector<ObjectId>{SHOVEL, SNACK}));
    EXPECT_TRUE(shows(played.final_screen, "Věci, které vidíš:\n  Cigarety  Zápalky  Hodinky  Lano\n"))
        << screen_text(played.final_screen);
}

TEST(Dropping, FillsTheEighthPlaceOfALocationAndNoMore) {
    carry({8, 9});
    lay(ROCK_FOOT, {1, 2, 3, 4, 5, 6, 7});
    run_command("a x", [] { drop_item(ROCK_FOOT); });
    EXPECT_EQ(lying_in(ROCK_FOOT), (std::vector<ObjectId>{1, 2, 3, 4, 5, 6, 7, 8}));
    const harness::Played refused = run_command("a x", [] { drop_item(ROCK_FOOT); });
    EXPECT_EQ(refused.keys_pressed, 1);
    EXPECT_TRUE(shows(refused.waits[0], "Není tu nikde dost místa!"));
    EXPECT_EQ(carried(), std::vector<ObjectId>{9});
}

TEST(Inventory, SaysSoWhenNothingIsCarried) {
    const harness::Played played = run_command("x x", [] { show_inventory(); });
    EXPECT_EQ(played.keys_pressed, 1);
    EXPECT_EQ(harness::row(played.waits[0].screen, 22), "Seznam věcí, které máš u sebe:");
    EXPECT_EQ(harness::row(played.waits[0].screen, 24), "Máš u sebe nic.");
}

TEST(Examining, ShowsTheNameAndTheDescriptionOfTheChosenObject) {
    struct Case {
        ObjectId object;
        const char* golden;
    };
    const Case cases[] = {{GOLD_KEY, "commands_examine_gold_key"},
                          {SHOVEL, "commands_examine_shovel"},
                          {BUTTON, "commands_examine_button"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        harness::new_game();
        carry({WATCH, c.object});
        const auto inventory_before = inventory;
        const harness::Played played = run_command("b x", [] { examine_item(); });
        EXPECT_EQ(played.keys_pressed, 2);
        harness::expect_golden(c.golden, played.waits[1]);
        EXPECT_EQ(inventory, inventory_before);
    }
}

TEST(Examining, TheButtonsWarningSwapsColoursAtEveryLetter) {
    carry({BUTTON});
    const harness::Played played = run_command("a x", [] { examine_item(); });
    const pc::TextScreen& screen = played.waits[1].screen;
    for (int row = 1; row <= 25; ++row) {
        const std::string line = harness::row(screen, row);
        const std::size_t at = line.find("nebezpečí");
        if (at == std::string::npos) continue;
        int column = 0;  // cells before the word: UTF-8 lead bytes
        for (std::size_t i = 0; i < at; ++i) column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        // Highlight and normal by turns, and normal again for the space after the word.
        EXPECT_EQ(harness::fg_row(screen, row).substr(column, 10), "e2e2e2e2e2") << line;
        return;
    }
    ADD_FAILURE() << "no warning on the screen:\n" << screen_text(played.waits[1]);
}

// Each command letter reaches its command through the turn loop, in either case.
TEST(TurnLoop, TheItemCommandLettersWorkInEitherCase) {
    struct Case {
        const char* key;
        const char* heading;
    };
    const Case cases[] = {
        {"e", "O co máš zájem?"},
        {"E", "O co máš zájem?"},
        {"o", "Čeho se chceš zbavit?"},
        {"O", "Čeho se chceš zbavit?"},
        {"c", "Seznam věcí, které máš u sebe:"},
        {"C", "Seznam věcí, které máš u sebe:"},
        {"p", "Co chceš prozkoumat?"},
        {"P", "Co chceš prozkoumat?"},
        {"u", "Kterou věc chceš použít?"},
        {"U", "Kterou věc chceš použít?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        harness::new_game();
        carry({SHOVEL});
        const harness::Played played = harness::play_turns(c.key);
        ASSERT_EQ(played.waits.size(), 2u) << "the turn screen, then the command's first wait";
        EXPECT_TRUE(shows(played.waits[1], c.heading)) << screen_text(played.waits[1]);
        EXPECT_EQ(harness::world_faults(), "");
    }
}

}  // namespace
