// Counting and removing objects in an item list. Adding has no operation of its own: the
// caller checks the count against the capacity and writes the object at the count.
#pragma once

#include "game/world_model.h"

namespace kronobal {

template <int Capacity>
int count_items(const ItemList<Capacity>& list) {
    int count = 0;
    while (count < Capacity && list.slots[count] != NOTHING) ++count;
    return count;
}

// Takes the first occurrence of `object` out of the list, the later objects moving up in
// order; a list without it is left unchanged.
template <int Capacity>
void remove_item(ItemList<Capacity>& list, ObjectId object) {
    int at = 0;
    while (at <= Capacity && list.slots[at] != object) ++at;
    if (at > Capacity) return;
    for (; at < Capacity && list.slots[at] != NOTHING; ++at) list.slots[at] = list.slots[at + 1];
    list.slots[Capacity] = NOTHING;
}

}  // namespace kronobal
