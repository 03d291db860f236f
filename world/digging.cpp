// Digging with the shovel: the way five objects and the chest come into the world. Each
// find is guarded by its room's state, so each happens once, and only while the room has
// a free place for what comes up; a full room gets a joke line like everywhere else.
#include "model/item_lists.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "world/dig_texts.h"
#include "world/effects.h"
#include "world/rooms.h"

namespace kronobal {

namespace {

// True when the room has decided what digging there does.
bool dig_in_place(RoomId room) {
    Room& here = room_table[room];
    // The crocodile answers the shovel whatever lies at the ford.
    if (room == FORD) {
        print_narrative(crocodile_dig_text);
        return true;
    }
    if (count_items(here.items) >= ROOM_ITEM_CAPACITY) return false;

    switch (room) {
        case POTATO_FIELD:
            if (here.state == 0) {
                here.state = 1;
                append_item(here.items, SNACK);
                print_narrative(worker_reward_text);
            } else if (here.state == 1) {
                here.state = 2;
                append_item(here.items, COMPUTER);
                print_narrative(worker_struck_text);
            } else {
                print_narrative(half_heads_text);
            }
            return true;
        case RIVERBANK_EAST:
            // Once the rope is out the hole is just a hole: not a word.
            if (here.state == 0) {
                here.state = 1;
                append_item(here.items, ROPE);
                print_narrative(rope_dug_text);
            }
            return true;
        case PATH_END:
            if (here.state == 0) {
                here.state = 1;
                append_item(here.items, IRON_KEY);
                print_narrative(iron_key_dug_text);
            } else {
                print_narrative(nothing_dug_text);
            }
            return true;
        case CHEST_SITE:
            if (here.state == 0) {
                here.state = 1;  // the chest is part of the room, not an object
                print_narrative(chest_dug_text);
            } else {
                print_narrative(nothing_dug_text);
            }
            return true;
        case ROBBERS_DEN: print_narrative(robbers_dig_text); return true;
        case DEEP_FOREST:
            if (here.state != 0) return false;
            print_narrative(button_dug_text);
            here.state = 1;
            append_item(here.items, BUTTON);
            return true;
        default: return false;
    }
}

}  // namespace

void use_shovel(RoomId room) {
    if (!dig_in_place(room)) print_narrative(dig_failure_lines[pc::random_index(DIG_FAILURE_COUNT)]);
}

}  // namespace kronobal
