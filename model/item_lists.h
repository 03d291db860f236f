// Counting, appending and removing objects in an item list. Appending checks nothing: the
// caller checks the count against the capacity first.
#pragma once

#include "model/world_model.h"

namespace kronobal {

template <int Capacity>
int count_items(const ItemList<Capacity>& list) {
    int count = 0;
    while (count < Capacity && list.slots[count] != NOTHING) ++count;
    return count;
}

// Puts the object at the end of the list, where the terminator stood; the slot behind it
// already holds NOTHING. The caller has checked the count against the capacity.
template <int Capacity>
void append_item(ItemList<Capacity>& list, ObjectId object) {
    list.slots[count_items(list)] = object;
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
