// Small fixtures for the puzzle tests: objects moved about the world directly, so that a
// test starts where a player would stand, and the world stays whole while it does.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "game/item_lists.h"
#include "game/world_model.h"

namespace world_setup {

// Takes the object out of whatever list holds it.
inline void take_out(kronobal::ObjectId object) {
    kronobal::remove_item(kronobal::inventory, object);
    for (kronobal::Room& room : kronobal::room_table) kronobal::remove_item(room.items, object);
}

inline void carry(std::initializer_list<kronobal::ObjectId> objects) {
    for (const kronobal::ObjectId object : objects) {
        take_out(object);
        kronobal::inventory.slots[kronobal::count_items(kronobal::inventory)] = object;
    }
}

inline void lay(kronobal::RoomId room, kronobal::ObjectId object) {
    take_out(object);
    kronobal::RoomItems& items = kronobal::room_table[room].items;
    items.slots[kronobal::count_items(items)] = object;
}

// Moves objects into the room until it holds `count`, never `except` (what the test wants
// the room to yield) nor anything the player carries.
inline void fill_room(kronobal::RoomId room, int count, kronobal::ObjectId except = kronobal::NOTHING) {
    using namespace kronobal;
    const ObjectId pool[] = {WATCH,   MATCHES, CIGARETTES, SHOVEL,   SILVER_KEY, GOLD_KEY,
                             THE_END, BUTTON,  SNACK,      COMPUTER, ROPE,       IRON_KEY};
    RoomItems& items = room_table[room].items;
    for (const ObjectId object : pool) {
        if (count_items(items) >= count) return;
        bool there = object == except;
        for (const ObjectId o : items.slots) there = there || o == object;
        for (const ObjectId o : inventory.slots) there = there || o == object;
        if (!there) lay(room, object);
    }
}

// The rooms that differ from `before`, but for `allowed`, as "room N" lines: readable
// where a comparison of the whole table would print pages of bytes.
inline std::string changed_rooms(const std::array<kronobal::Room, kronobal::ROOM_TABLE_SIZE>& before,
                                 kronobal::RoomId allowed = -1) {
    std::string changed;
    for (kronobal::RoomId room = 0; room < kronobal::ROOM_TABLE_SIZE; ++room)
        if (room != allowed && !(kronobal::room_table[room] == before[room]))
            changed += "room " + std::to_string(room) + "\n";
    return changed;
}

}  // namespace world_setup
