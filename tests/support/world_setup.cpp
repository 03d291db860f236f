#include "tests/support/world_setup.h"

#include <gtest/gtest.h>

#include "model/item_lists.h"
#include "world/rooms.h"

namespace harness {

using namespace kronobal;

namespace {

void take_out_everywhere(ObjectId object) {
    remove_item(inventory, object);
    for (Room& room : room_table) remove_item(room.items, object);
}

template <int Capacity>
void fill(ItemList<Capacity>& list, std::initializer_list<ObjectId> objects) {
    ASSERT_LE(objects.size(), static_cast<std::size_t>(Capacity));
    list = ItemList<Capacity>{};
    for (ObjectId object : objects) take_out_everywhere(object);
    int at = 0;
    for (ObjectId object : objects) list.slots[at++] = object;
}

bool anywhere_in(const auto& slots, ObjectId object) {
    for (ObjectId o : slots)
        if (o == object) return true;
    return false;
}

}  // namespace

void carry(std::initializer_list<ObjectId> objects) { fill(inventory, objects); }

void lay(RoomId room, std::initializer_list<ObjectId> objects) { fill(room_table[room].items, objects); }

void fill_room(RoomId room, int count, ObjectId except) {
    const ObjectId pool[] = {WATCH,   MATCHES, CIGARETTES, SHOVEL,   SILVER_KEY, GOLD_KEY,
                             THE_END, BUTTON,  SNACK,      COMPUTER, ROPE,       IRON_KEY};
    RoomItems& items = room_table[room].items;
    for (const ObjectId object : pool) {
        if (count_items(items) >= count) return;
        if (object == except || anywhere_in(items.slots, object) || anywhere_in(inventory.slots, object)) continue;
        take_out_everywhere(object);
        append_item(items, object);
    }
}

std::string changed_rooms(const std::array<Room, ROOM_TABLE_SIZE>& before, RoomId allowed) {
    std::string changed;
    for (RoomId room = 0; room < ROOM_TABLE_SIZE; ++room)
        if (room != allowed && !(room_table[room] == before[room])) changed += "room " + std::to_string(room) + "\n";
    return changed;
}

}  // namespace harness
