#include "tests/support/world_invariants.h"

#include <array>

#include "game/world_model.h"
#include "world/rooms.h"

namespace harness {

namespace {

template <int Capacity>
void check_list(const kronobal::ItemList<Capacity>& list, const std::string& name, std::array<int, 13>& seen,
                std::string& faults) {
    bool ended = false;
    for (int slot = 0; slot <= Capacity; ++slot) {
        const kronobal::ObjectId object = list.slots[slot];
        if (object == kronobal::NOTHING) {
            ended = true;
        } else if (ended || slot == Capacity) {
            faults += name + ": object " + std::to_string(object) + " in slot " + std::to_string(slot + 1) +
                      " behind the end of the list\n";
        } else if (object < 0 || object >= kronobal::OBJECT_COUNT) {
            faults += name + ": no such object " + std::to_string(object) + "\n";
        } else if (++seen[object] > 1) {
            faults += name + ": object " + std::to_string(object) + " is in more than one place\n";
        }
    }
}

}  // namespace

std::string world_faults() {
    std::string faults;
    std::array<int, 13> seen{};
    check_list(kronobal::inventory, "inventory", seen, faults);
    for (int room = 0; room < kronobal::ROOM_TABLE_SIZE; ++room) {
        const kronobal::Room& here = kronobal::room_table[room];
        check_list(here.items, "room " + std::to_string(room), seen, faults);
        if (room < kronobal::LOCATION_COUNT &&
            (here.state < 0 || here.state > 2 || here.descriptions[here.state] == nullptr))
            faults +=
                "room " + std::to_string(room) + ": state " + std::to_string(here.state) + " has no description\n";
    }
    if (kronobal::current_room < 0 || kronobal::current_room >= kronobal::LOCATION_COUNT)
        faults += "current_room is " + std::to_string(kronobal::current_room) + "\n";
    return faults;
}

}  // namespace harness
