#include "tests/commands/command_fixtures.h"

#include <gtest/gtest.h>

#include "pc/machine.h"
#include "tests/support/world_invariants.h"

namespace fixtures {

using namespace kronobal;

namespace {

template <int Capacity>
void take_out(ItemList<Capacity>& list, ObjectId object) {
    ItemList<Capacity> kept{};
    int count = 0;
    for (ObjectId slot : list.slots)
        if (slot != NOTHING && slot != object) kept.slots[count++] = slot;
    list = kept;
}

void take_out_everywhere(ObjectId object) {
    take_out(inventory, object);
    for (Room& room : room_table) take_out(room.items, object);
}

template <int Capacity>
void fill(ItemList<Capacity>& list, std::initializer_list<ObjectId> objects) {
    ASSERT_LE(objects.size(), static_cast<std::size_t>(Capacity));
    list = ItemList<Capacity>{};
    for (ObjectId object : objects) take_out_everywhere(object);
    int at = 0;
    for (ObjectId object : objects) list.slots[at++] = object;
}

}  // namespace

void carry(std::initializer_list<ObjectId> objects) { fill(inventory, objects); }

void lay(RoomId room, std::initializer_list<ObjectId> objects) { fill(room_table[room].items, objects); }

harness::Played run_command(const std::string& keys, const std::function<void()>& command) {
    // The game hides the cursor at start; the commands' screens are shown without it.
    harness::Played played = harness::run(keys, [&command] {
        pc::set_cursor_type(pc::CURSOR_HIDDEN);
        command();
    });
    EXPECT_EQ(harness::world_faults(), "") << "after " << keys;
    return played;
}

std::string screen_text(const harness::Screen& screen) { return harness::text(screen.screen); }

}  // namespace fixtures
