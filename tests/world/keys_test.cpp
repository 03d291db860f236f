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
#include "world/key_texts.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

constexpr unsigned SEED = 777;

enum class Lock { stays_shut, gate, chest, door };

struct KeyCase {
    RoomId room;
    std::int16_t state;
    int objects_there;  // 8 makes the room full
    ObjectId key;
    Lock opens;
};

const KeyCase key_cases[] = {
    // Each key in its own lock, also in a full room, where only the gate still opens.
    {GATE, 0, 0, IRON_KEY, Lock::gate},
    {GATE, 0, 8, IRON_KEY, Lock::gate},
    {CHEST_SITE, 1, 0, SILVER_KEY, Lock::chest},
    {CHEST_SITE, 1, 8, SILVER_KEY, Lock::stays_shut},
    {CHEST_SITE, 0, 0, SILVER_KEY, Lock::stays_shut},  // the chest is still under the ground
    {GOLDEN_DOOR, 0, 0, GOLD_KEY, Lock::door},
    {GOLDEN_DOOR, 0, 8, GOLD_KEY, Lock::stays_shut},
    // Each key in the other locks.
    {GATE, 0, 0, SILVER_KEY, Lock::stays_shut},
    {GATE, 0, 0, GOLD_KEY, Lock::stays_shut},
    {CHEST_SITE, 1, 0, IRON_KEY, Lock::stays_shut},
    {CHEST_SITE, 1, 0, GOLD_KEY, Lock::stays_shut},
    {GOLDEN_DOOR, 0, 0, IRON_KEY, Lock::stays_shut},
    {GOLDEN_DOOR, 0, 0, SILVER_KEY, Lock::stays_shut},
    // And away from every lock.
    {ARRIVAL, 0, 0, IRON_KEY, Lock::stays_shut},
    {FORD, 1, 0, SILVER_KEY, Lock::stays_shut},
    {WEST_WALL, 0, 0, GOLD_KEY, Lock::stays_shut},
    {FORTRESS_HEART, 0, 0, IRON_KEY, Lock::stays_shut},
};

TEST(Keys, EachKeyOpensItsOwnLockOnlyAndIsUsedUpThere) {
    for (const KeyCase& c : key_cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " in room " << c.room << " state " << c.state << " with "
                                        << c.objects_there << " objects");
        harness::new_game();
        harness::carry({SHOVEL, c.key, WATCH});
        harness::fill_room(c.room, c.objects_there, c.opens == Lock::chest ? GOLD_KEY : THE_END);
        room_table[c.room].state = c.state;
        const auto map_before = room_table;
        const Inventory inventory_before = inventory;

        pc::seed_random(SEED);
        const int first = pc::next_random();
        const std::string failure =
            effect_screen::formatted(key_failure_lines[pc::scale_random(3, first)], object_names[c.key]);

        harness::run("", [&] {
            pc::seed_random(SEED);
            clear_screen(7, 0);
            use_key(c.room, c.key);
            switch (c.opens) {
                case Lock::stays_shut: EXPECT_SHOWN(pc::machine().screen, failure); break;
                case Lock::gate: EXPECT_SHOWN(pc::machine().screen, gate_opened_text); break;
                case Lock::chest: EXPECT_SHOWN(pc::machine().screen, chest_opened_text); break;
                case Lock::door: EXPECT_SHOWN(pc::machine().screen, door_kicked_open_text); break;
            }
        });

        if (c.opens == Lock::stays_shut) {
            EXPECT_EQ(harness::changed_rooms(map_before), "");
            EXPECT_EQ(inventory, inventory_before);
            continue;
        }
        // The key is gone, the other carried objects close up in their order.
        Inventory without_key = inventory_before;
        remove_item(without_key, c.key);
        EXPECT_EQ(inventory, without_key);
        EXPECT_EQ(harness::world_faults(), "");

        const Room& here = room_table[c.room];
        EXPECT_EQ(here.state, c.state + 1);
        RoomItems items = map_before[c.room].items;
        if (c.opens == Lock::chest) items.slots[count_items(items)] = GOLD_KEY;
        if (c.opens == Lock::door) items.slots[count_items(items)] = THE_END;
        EXPECT_EQ(here.items, items) << "what the lock yields is listed last";
        if (c.opens == Lock::gate) {
            EXPECT_EQ(here.exit_mask, 14);
            EXPECT_EQ(move_player(GATE, DIR_SOUTH), FORD);
            EXPECT_EQ(move_player(GATE, DIR_EAST), SOUTH_CROSSROADS);
            EXPECT_EQ(move_player(GATE, DIR_WEST), RIVER_PATH);
        } else {
            EXPECT_EQ(here.exit_mask, map_before[c.room].exit_mask);
            EXPECT_EQ(here.exit_targets, map_before[c.room].exit_targets);
        }
    }
}

TEST(TheEnd, WinsAtTheWestWallAndStaysCarried) {
    harness::carry({SHOVEL, THE_END});
    const Inventory carried = inventory;
    harness::run("", [] {
        clear_screen(7, 0);
        use_end(WEST_WALL);
        EXPECT_SHOWN(pc::machine().screen, treasure_text);
    });
    EXPECT_EQ(game_won, 1);
    EXPECT_EQ(inventory, carried);
    EXPECT_EQ(room_table[WEST_WALL].state, 0);
}

TEST(TheEnd, IsLostForGoodAnywhereElse) {
    for (RoomId room : {FORTRESS_HEART, ARRIVAL, GOLDEN_DOOR}) {
        harness::new_game();
        harness::carry({THE_END, SHOVEL});
        const auto map_before = room_table;
        harness::run("", [room] {
            clear_screen(7, 0);
            use_end(room);
            EXPECT_SHOWN(pc::machine().screen, end_wasted_text);
        });
        EXPECT_EQ(game_won, 0);
        EXPECT_EQ(inventory, (Inventory{{SHOVEL}})) << "room " << room;
        EXPECT_EQ(harness::changed_rooms(map_before), "");
    }
}

}  // namespace
