#include <gtest/gtest.h>

#include "game/movement.h"
#include "model/item_lists.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "tests/support/game_harness.h"
#include "tests/support/world_invariants.h"
#include "tests/support/world_setup.h"
#include "tests/world/effect_screen.h"
#include "world/effects.h"
#include "world/rooms.h"
#include "world/rope_fire_food_texts.h"

namespace {

using namespace kronobal;

// Runs one effect on a cleared screen and checks what it printed.
void use_and_expect(void (*effect)(RoomId), RoomId room, const pc::Text& says) {
    harness::run("", [&] {
        clear_screen(7, 0);
        effect(room);
        EXPECT_SHOWN(pc::machine().screen, says);
    });
}

// An object used in a room in a given state: what it says and the state it leaves.
struct StateCase {
    RoomId room;
    std::int16_t state;
    pc::Text says;
    std::int16_t state_after;
};

TEST(Rope, ThrownOverTheBranchOfTheBigTreeOpensTheWayUp) {
    harness::carry({SHOVEL, ROPE, WATCH});
    use_and_expect(use_rope, BIG_TREE, rope_thrown_text);
    EXPECT_EQ(inventory, (Inventory{{SHOVEL, WATCH}}));
    EXPECT_EQ(room_table[BIG_TREE].exit_mask, 20);
    EXPECT_EQ(room_table[BIG_TREE].state, 0) << "the tree keeps its description";
    EXPECT_EQ(move_player(BIG_TREE, DIR_EAST), RIVER_PATH);
    EXPECT_EQ(move_player(BIG_TREE, DIR_UP), TREETOP);
    EXPECT_EQ(move_player(TREETOP, DIR_DOWN), BIG_TREE);
}

TEST(Rope, AnywhereElseItStaysInHandWithOneOfItsLines) {
    for (RoomId room : {ARRIVAL, RIVER_PATH, TREETOP, ROCK_TOP}) {
        for (unsigned seed : {1u, 2u, 3u, 99u}) {
            harness::new_game();
            harness::carry({ROPE});
            const auto map_before = room_table;
            pc::seed_random(seed);
            const pc::Text line = rope_failure_lines[pc::random_index(3)];
            harness::run("", [&] {
                pc::seed_random(seed);
                clear_screen(7, 0);
                use_rope(room);
                EXPECT_SHOWN(pc::machine().screen, line);
            });
            EXPECT_EQ(inventory, (Inventory{{ROPE}})) << "room " << room;
            EXPECT_EQ(harness::changed_rooms(map_before), "");
        }
    }
}

TEST(Matches, SetTheWoodpileOnFireOnceAndOnlyStrikeAnywhereElse) {
    const StateCase cases[] = {
        {WOODPILE, 0, fire_text, 1},        {WOODPILE, 1, match_struck_text, 1},
        {ARRIVAL, 0, match_struck_text, 0}, {ROBBERS_DEN, 0, match_struck_text, 0},
        {FORD, 2, match_struck_text, 2},
    };
    for (const StateCase& c : cases) {
        harness::new_game();
        harness::carry({MATCHES});
        room_table[c.room].state = c.state;
        const auto map_before = room_table;
        use_and_expect(use_matches, c.room, c.says);
        EXPECT_EQ(room_table[c.room].state, c.state_after) << "room " << c.room;
        EXPECT_EQ(harness::changed_rooms(map_before, c.room), "");
        EXPECT_EQ(room_table[c.room].exit_mask, map_before[c.room].exit_mask);
        EXPECT_EQ(inventory, (Inventory{{MATCHES}})) << "the matches are never used up";
    }
}

TEST(Cigarettes, BuyTheWayOutOfTheDenOnlyWithTheMatchesCarried) {
    struct Case {
        RoomId room;
        std::int16_t state;
        bool with_matches;
        pc::Text says;
    };
    const Case cases[] = {
        {ROBBERS_DEN, 0, true, robbers_smoke_text},    {ROBBERS_DEN, 0, false, no_matches_text},
        {ROBBERS_DEN, 1, true, cigarette_smoked_text}, {ROBBERS_DEN, 1, false, no_matches_text},
        {ARRIVAL, 0, true, cigarette_smoked_text},     {RIVERBANK_WEST, 0, false, no_matches_text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " state " << c.state << " matches " << c.with_matches);
        harness::new_game();
        // The matches anywhere in the inventory count, not only right behind the cigarettes.
        if (c.with_matches)
            harness::carry({CIGARETTES, SHOVEL, MATCHES});
        else
            harness::carry({CIGARETTES, SHOVEL});
        room_table[c.room].state = c.state;
        const auto map_before = room_table;
        const Inventory carried = inventory;
        use_and_expect(use_cigarettes, c.room, c.says);
        if (c.says != robbers_smoke_text) {
            EXPECT_EQ(inventory, carried);
            EXPECT_EQ(harness::changed_rooms(map_before), "");
            continue;
        }
        EXPECT_EQ(inventory, (Inventory{{SHOVEL, MATCHES}}));
        EXPECT_EQ(room_table[ROBBERS_DEN].state, 1);
        EXPECT_EQ(room_table[ROBBERS_DEN].exit_mask, 1);
        EXPECT_EQ(room_table[ROBBERS_DEN].exit_targets[1], 0);
        EXPECT_EQ(move_player(ROBBERS_DEN, DIR_NORTH), RIVERBANK_WEST);
        EXPECT_EQ(harness::world_faults(), "");
    }
}

TEST(Snack, KillsTheLivingCrocodileAndIsEatenEverywhereElse) {
    const StateCase cases[] = {
        {FORD, 0, crocodile_fed_text, 1},       {FORD, 1, snack_eaten_text, 1},
        {FORD, 2, snack_eaten_text, 2},  // eaten inside the crocodile, which lives on
        {POTATO_FIELD, 1, snack_eaten_text, 1}, {ARRIVAL, 0, snack_eaten_text, 0},
    };
    for (const StateCase& c : cases) {
        harness::new_game();
        harness::carry({WATCH, SNACK, SHOVEL});
        room_table[c.room].state = c.state;
        const auto map_before = room_table;
        use_and_expect(use_snack, c.room, c.says);
        EXPECT_EQ(room_table[c.room].state, c.state_after) << "room " << c.room;
        EXPECT_EQ(room_table[c.room].exit_mask, map_before[c.room].exit_mask);
        EXPECT_EQ(inventory, (Inventory{{WATCH, SHOVEL}})) << "the snack is gone wherever it was used";
    }
}

TEST(Button, LeadsOutOfTheMeadowAndTheRockTopAndShocksElsewhere) {
    struct Case {
        RoomId room;
        pc::Text says;
        RoomId player_after;
    };
    const Case cases[] = {
        {ROCK_TOP, out_of_the_swamp_text, ROCK_FOOT},  {MEADOW, antidote_text, ARRIVAL},
        {ARRIVAL, button_shock_text, ARRIVAL},         {ROCK_FOOT, button_shock_text, ROCK_FOOT},
        {DEEP_FOREST, button_shock_text, DEEP_FOREST},
    };
    for (const Case& c : cases) {
        harness::new_game();
        harness::carry({BUTTON});
        current_room = c.room;
        const auto map_before = room_table;
        use_and_expect(use_button, c.room, c.says);
        EXPECT_EQ(current_room, c.player_after) << "room " << c.room;
        EXPECT_EQ(harness::changed_rooms(map_before), "") << "the traps stay traps";
        EXPECT_EQ(inventory, (Inventory{{BUTTON}}));
    }
}

TEST(Button, AtTheFordOnlyWorksFromInsideTheCrocodile) {
    for (std::int16_t state : {0, 1}) {
        harness::new_game();
        harness::carry({BUTTON});
        room_table[FORD].state = state;
        use_and_expect(use_button, FORD, button_shock_text);
        EXPECT_EQ(room_table[FORD], [&] {
            Room ford = initial_room_table[FORD];
            ford.state = state;
            return ford;
        }());
    }
}

TEST(Crocodile, SwallowsThrowsOutAndSwallowsAgainUntilItIsFed) {
    harness::carry({BUTTON, SNACK});
    current_room = FORD;
    const std::array<RoomId, 6> ford_exits = initial_room_table[FORD].exit_targets;

    // Alive: north is the jaws, and then there is no way out at all.
    EXPECT_EQ(move_player(FORD, DIR_NORTH), FORD);
    EXPECT_EQ(room_table[FORD].state, 2);
    EXPECT_EQ(room_table[FORD].exit_mask, 0);

    // Thrown out: the ford is as it was, the trap armed again.
    use_and_expect(use_button, FORD, crocodile_poisoned_text);
    EXPECT_EQ(current_room, FORD);
    EXPECT_EQ(room_table[FORD].state, 0);
    EXPECT_EQ(room_table[FORD].exit_mask, 13);
    EXPECT_EQ(room_table[FORD].exit_targets, ford_exits);
    EXPECT_EQ(move_player(FORD, DIR_EAST), RIVERBANK_EAST);
    EXPECT_EQ(move_player(FORD, DIR_WEST), RIVERBANK_WEST);

    // Swallowed again, and out again.
    EXPECT_EQ(move_player(FORD, DIR_NORTH), FORD);
    EXPECT_EQ(room_table[FORD].state, 2);
    use_and_expect(use_button, FORD, crocodile_poisoned_text);
    EXPECT_EQ(room_table[FORD].state, 0);

    // Fed while alive: it dies, and north leads across for good.
    use_and_expect(use_snack, FORD, crocodile_fed_text);
    EXPECT_EQ(room_table[FORD].state, 1);
    EXPECT_EQ(move_player(FORD, DIR_NORTH), GATE);
    EXPECT_EQ(move_player(FORD, DIR_NORTH), GATE);
    EXPECT_EQ(room_table[FORD].state, 1);
    EXPECT_EQ(inventory, (Inventory{{BUTTON}}));
    EXPECT_EQ(harness::world_faults(), "");
}

}  // namespace
