#include "tests/support/world_invariants.h"

#include <array>
#include <bit>

#include "model/world_model.h"
#include "world/rooms.h"

namespace harness {

namespace {

// The list's name in a fault; made only for a fault, as the fuzzer checks after every key.
std::string list_name(int room) { return room < 0 ? "inventory" : "room " + std::to_string(room); }

template <int Capacity>
void check_list(const kronobal::ItemList<Capacity>& list, int room, std::array<int, 13>& seen, std::string& faults) {
    bool ended = false;
    for (int slot = 0; slot <= Capacity; ++slot) {
        const kronobal::ObjectId object = list.slots[slot];
        if (object == kronobal::NOTHING) {
            ended = true;
        } else if (ended || slot == Capacity) {
            faults += list_name(room) + ": object " + std::to_string(object) + " in slot " + std::to_string(slot + 1) +
                      " behind the end of the list\n";
        } else if (object < 0 || object >= kronobal::OBJECT_COUNT) {
            faults += list_name(room) + ": no such object " + std::to_string(object) + "\n";
        } else if (++seen[object] > 1) {
            faults += list_name(room) + ": object " + std::to_string(object) + " is in more than one place\n";
        }
    }
}

// The slots the mask uses hold locations, and never the location itself: no exit of the
// game leads back where it starts, so one that does is a slot left unwritten when the
// exit was opened (locations 2, 11 and 22 start with their own number in the first slot).
void check_exits(const kronobal::Room& here, int room, std::string& faults) {
    if (here.exit_mask < 0 || here.exit_mask > 63) {
        faults += "room " + std::to_string(room) + ": exit mask " + std::to_string(here.exit_mask) + "\n";
        return;
    }
    const int used = std::popcount(static_cast<unsigned>(here.exit_mask));
    for (int slot = 0; slot < used; ++slot) {
        const kronobal::RoomId target = here.exit_targets[slot];
        if (target < 0 || target >= kronobal::LOCATION_COUNT || target == room)
            faults += "room " + std::to_string(room) + ": exit slot " + std::to_string(slot + 1) + " leads to " +
                      std::to_string(target) + "\n";
    }
}

}  // namespace

std::string world_faults() {
    std::string faults;
    std::array<int, 13> seen{};
    check_list(kronobal::inventory, -1, seen, faults);
    for (int room = 0; room < kronobal::ROOM_TABLE_SIZE; ++room) {
        const kronobal::Room& here = kronobal::room_table[room];
        check_list(here.items, room, seen, faults);
        check_exits(here, room, faults);
        if (room < kronobal::LOCATION_COUNT &&
            (here.state < 0 || here.state > 2 || pc::in_edition(here.descriptions[here.state]) == nullptr))
            faults +=
                "room " + std::to_string(room) + ": state " + std::to_string(here.state) + " has no description\n";
    }
    if (kronobal::current_room < 0 || kronobal::current_room >= kronobal::LOCATION_COUNT)
        faults += "current_room is " + std::to_string(kronobal::current_room) + "\n";
    return faults;
}

}  // namespace harness
