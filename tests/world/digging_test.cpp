#include <gtest/gtest.h>

#include "game/movement.h"
#include "model/item_lists.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_invariants.h"
#include "tests/support/world_setup.h"
#include "tests/world/effect_screen.h"
#include "world/dig_texts.h"
#include "world/effects.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

constexpr pc::Text RANDOM_LINE{};       // one of dig_failure_lines, by the generator
constexpr pc::Text SILENCE = {"", ""};  // nothing beyond the use command's own line
constexpr unsigned SEED = 4242;

struct DigCase {
    RoomId room;
    std::int16_t state;
    int objects_there;  // 8 makes the room full
    pc::Text says;
    std::int16_t state_after;
    ObjectId found;  // NOTHING: nothing comes up
};

std::vector<DigCase> every_place_digging_can_meet() {
    std::vector<DigCase> cases = {
        {POTATO_FIELD, 0, 1, worker_reward_text, 1, SNACK},
        {POTATO_FIELD, 1, 1, worker_struck_text, 2, COMPUTER},
        {POTATO_FIELD, 2, 1, half_heads_text, 2, NOTHING},
        {POTATO_FIELD, 0, 8, RANDOM_LINE, 0, NOTHING},
        {POTATO_FIELD, 1, 8, RANDOM_LINE, 1, NOTHING},
        {POTATO_FIELD, 2, 8, RANDOM_LINE, 2, NOTHING},
        {RIVERBANK_EAST, 0, 1, rope_dug_text, 1, ROPE},
        {RIVERBANK_EAST, 1, 1, SILENCE, 1, NOTHING},
        {RIVERBANK_EAST, 0, 8, RANDOM_LINE, 0, NOTHING},
        {FORD, 0, 0, crocodile_dig_text, 0, NOTHING},
        {FORD, 1, 0, crocodile_dig_text, 1, NOTHING},
        {FORD, 2, 0, crocodile_dig_text, 2, NOTHING},  // from inside the crocodile
        {FORD, 0, 8, crocodile_dig_text, 0, NOTHING},
        {FORD, 2, 8, crocodile_dig_text, 2, NOTHING},
        {PATH_END, 0, 1, iron_key_dug_text, 1, IRON_KEY},
        {PATH_END, 1, 1, nothing_dug_text, 1, NOTHING},
        {PATH_END, 0, 8, RANDOM_LINE, 0, NOTHING},
        {PATH_END, 1, 8, RANDOM_LINE, 1, NOTHING},
        {CHEST_SITE, 0, 1, chest_dug_text, 1, NOTHING},  // the chest is the room's, not an object
        {CHEST_SITE, 1, 1, nothing_dug_text, 1, NOTHING},
        {CHEST_SITE, 2, 1, nothing_dug_text, 2, NOTHING},
        {CHEST_SITE, 0, 8, RANDOM_LINE, 0, NOTHING},
        {ROBBERS_DEN, 0, 0, robbers_dig_text, 0, NOTHING},
        {ROBBERS_DEN, 1, 0, robbers_dig_text, 1, NOTHING},
        {ROBBERS_DEN, 0, 8, RANDOM_LINE, 0, NOTHING},
        {DEEP_FOREST, 0, 1, button_dug_text, 1, BUTTON},
        {DEEP_FOREST, 1, 1, RANDOM_LINE, 1, NOTHING},
        {DEEP_FOREST, 0, 8, RANDOM_LINE, 0, NOTHING},
        {WOODPILE, 1, 0, RANDOM_LINE, 1, NOTHING},
        {GATE, 1, 0, RANDOM_LINE, 1, NOTHING},
        {GOLDEN_DOOR, 1, 0, RANDOM_LINE, 1, NOTHING},
    };
    // Everywhere else the ground gives nothing but a joke.
    for (RoomId room : {ARRIVAL, ROCK_FOOT, MEADOW, FORK, WOODPILE, RIVERBANK_WEST, GATE, RIVER_PATH, BIG_TREE,
                        SOUTH_CROSSROADS, EAST_WALL, FORTRESS_HEART, WEST_WALL, GOLDEN_DOOR, TREETOP, ROCK_TOP})
        cases.push_back({room, 0, 0, RANDOM_LINE, 0, NOTHING});
    return cases;
}

TEST(Digging, FindsWhatEachPlaceHidesOnceAndOtherwiseTellsAJoke) {
    for (const DigCase& c : every_place_digging_can_meet()) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " state " << c.state << " with " << c.objects_there
                                        << " objects");
        harness::new_game();
        harness::carry({SHOVEL});
        harness::fill_room(c.room, c.objects_there, c.found);
        room_table[c.room].state = c.state;
        const auto map_before = room_table;
        const Inventory inventory_before = inventory;

        pc::seed_random(SEED);
        const int first = pc::next_random();
        const int second = pc::next_random();
        const pc::Text expected = c.says != RANDOM_LINE ? c.says : dig_failure_lines[pc::scale_random(5, first)];

        harness::run("", [&] {
            pc::seed_random(SEED);
            clear_screen(7, 0);
            use_shovel(c.room);
            EXPECT_SHOWN(pc::machine().screen, expected);
            // A joke line takes one draw from the generator; everything else none.
            EXPECT_EQ(pc::next_random(), c.says == RANDOM_LINE ? second : first);
        });

        const Room& here = room_table[c.room];
        EXPECT_EQ(here.state, c.state_after);
        RoomItems items_expected = map_before[c.room].items;
        if (c.found != NOTHING) items_expected.slots[count_items(items_expected)] = c.found;
        EXPECT_EQ(here.items, items_expected) << "a find goes to the end of the list, and only a find";
        EXPECT_EQ(here.exit_mask, map_before[c.room].exit_mask);
        EXPECT_EQ(here.exit_targets, map_before[c.room].exit_targets);
        EXPECT_EQ(harness::changed_rooms(map_before, c.room), "");
        EXPECT_EQ(inventory, inventory_before);
        EXPECT_EQ(current_room, ARRIVAL);
        EXPECT_EQ(harness::world_faults(), "");
    }
}

TEST(Digging, ThePotatoFieldGivesTheSnackThenTheComputerThenOnlyHalfHeads) {
    harness::carry({SHOVEL});
    harness::lay(POTATO_FIELD, {WATCH});
    harness::run("", [] {
        for (const pc::Text& text :
             {worker_reward_text, worker_struck_text, half_heads_text, half_heads_text, half_heads_text}) {
            clear_screen(7, 0);
            use_shovel(POTATO_FIELD);
            EXPECT_SHOWN(pc::machine().screen, text);
        }
    });
    EXPECT_EQ(room_table[POTATO_FIELD].items, (RoomItems{{WATCH, SNACK, COMPUTER}}));
    EXPECT_EQ(room_table[POTATO_FIELD].state, 2);
}

TEST(Digging, AFullRoomFindsWhatWasWaitingOnceAPlaceIsFree) {
    harness::carry({SHOVEL});
    harness::fill_room(PATH_END, 8, IRON_KEY);
    harness::run("", [] { use_shovel(PATH_END); });
    EXPECT_EQ(room_table[PATH_END].state, 0);

    const ObjectId first = room_table[PATH_END].items.slots[0];
    harness::carry({SHOVEL, first});  // the player takes one object out of the crowd
    harness::run("", [] { use_shovel(PATH_END); });
    EXPECT_EQ(room_table[PATH_END].state, 1);
    EXPECT_EQ(count_items(room_table[PATH_END].items), 8);
    EXPECT_EQ(room_table[PATH_END].items.slots[7], IRON_KEY);
    EXPECT_EQ(harness::world_faults(), "");
}

}  // namespace
