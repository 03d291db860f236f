// The three locks of the fortress and the end object. Each key that opens its lock is used
// up, so each lock opens once; what a lock yields is laid in the room only while the room
// has a free place, and until then the key just fails like anywhere else.
#include "model/item_lists.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "world/effects.h"
#include "world/key_texts.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace kronobal {

namespace {

bool has_space(const Room& here) { return count_items(here.items) < ROOM_ITEM_CAPACITY; }

}  // namespace

void use_key(RoomId room, ObjectId key) {
    Room& here = room_table[room];
    if (room == GATE && key == IRON_KEY) {
        // The gate yields nothing, so it opens even in a crowded room.
        here.state = 1;
        print_narrative(gate_opened_text);
        set_exits(here, {{DIR_SOUTH, FORD}, {DIR_EAST, SOUTH_CROSSROADS}, {DIR_WEST, RIVER_PATH}});
        remove_item(inventory, IRON_KEY);
    } else if (room == CHEST_SITE && here.state == 1 && key == SILVER_KEY && has_space(here)) {
        here.state = 2;
        print_narrative(chest_opened_text);
        append_item(here.items, GOLD_KEY);
        remove_item(inventory, SILVER_KEY);
    } else if (room == GOLDEN_DOOR && key == GOLD_KEY && has_space(here)) {
        here.state = 1;
        print_narrative(door_kicked_open_text);
        append_item(here.items, THE_END);
        remove_item(inventory, GOLD_KEY);
    } else {
        print_marked(narrative_colors, in_edition(key_failure_lines[pc::random_index(KEY_FAILURE_COUNT)]),
                     in_edition(object_names[key]));
    }
}

void use_end(RoomId room) {
    if (room == WEST_WALL) {
        // The object stays carried and the wall keeps its state: the turn loop ends the
        // game once the use command has had its key.
        print_narrative(treasure_text);
        game_won = 1;
    } else {
        print_narrative(end_wasted_text);
        remove_item(inventory, THE_END);
    }
}

}  // namespace kronobal
