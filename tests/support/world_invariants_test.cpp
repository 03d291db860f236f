// The checker the tests and the key fuzzer rely on finds each kind of broken world.
#include "tests/support/world_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/world_model.h"
#include "world/rooms.h"

namespace {

using namespace kronobal;

TEST(WorldFaults, ANewWorldHasNone) { EXPECT_EQ(harness::world_faults(), ""); }

TEST(WorldFaults, EachBreakageIsNamed) {
    struct Case {
        const char* what;
        std::function<void()> breakage;
        const char* fault;
    };
    const Case cases[] = {
        {"an object twice", [] { inventory.slots[0] = SHOVEL; }, "object 1 is in more than one place"},
        {"behind the end", [] { room_table[ARRIVAL].items.slots[5] = ROPE; }, "room 0: object 5 in slot 6 behind"},
        {"past the capacity", [] { room_table[MEADOW].items.slots.fill(SNACK); }, "room 2: object 10 in slot 9"},
        {"no such object", [] { inventory.slots[0] = 13; }, "inventory: no such object 13"},
        {"lost room", [] { current_room = 23; }, "current_room is 23"},
        {"no description", [] { room_table[FORK].state = 2; }, "room 4: state 2 has no description"},
        {"an exit opened, its slot left as it was", [] { room_table[ROBBERS_DEN].exit_mask = EXIT_NORTH; },
         "room 11: exit slot 1 leads to 11"},
        {"an exit slot out of the world",
         [] {
             room_table[FORK].exit_mask |= EXIT_UP;
             room_table[FORK].exit_targets[3] = 30;
         },
         "room 4: exit slot 4 leads to 30"},
        {"a seventh direction", [] { room_table[FORK].exit_mask = 64; }, "room 4: exit mask 64"},
    };
    for (const Case& c : cases) {
        reset_world();
        c.breakage();
        EXPECT_NE(harness::world_faults().find(c.fault), std::string::npos) << c.what << ":\n"
                                                                            << harness::world_faults();
    }
    reset_world();
}

}  // namespace
