// The objects that act in one place each: the rope at the big tree, the matches at the
// woodpile, the cigarettes in the robbers' den, the snack at the ford, and the button in
// the three traps.
#include "model/item_lists.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "world/effects.h"
#include "world/rooms.h"
#include "world/rope_fire_food_texts.h"

namespace kronobal {

namespace {

bool carries(ObjectId object) {
    for (ObjectId carried : inventory.slots)
        if (carried == object) return true;
    return false;
}

}  // namespace

void use_rope(RoomId room) {
    if (room != BIG_TREE) {
        print_narrative(rope_failure_lines[pc::random_index(ROPE_FAILURE_COUNT)]);
        return;
    }
    print_narrative(rope_thrown_text);
    remove_item(inventory, ROPE);
    // East to the river path stays first; up is the next bit. The state stays, so the
    // tree keeps its description.
    set_exits(room_table[BIG_TREE], {{DIR_EAST, RIVER_PATH}, {DIR_UP, TREETOP}});
}

void use_matches(RoomId room) {
    Room& here = room_table[room];
    if (room == WOODPILE && here.state == 0) {
        print_narrative(fire_text);
        here.state = 1;
    } else {
        print_narrative(match_struck_text);
    }
}

void use_cigarettes(RoomId room) {
    Room& here = room_table[room];
    if (!carries(MATCHES)) {
        print_narrative(no_matches_text);
    } else if (room == ROBBERS_DEN && here.state == 0) {
        print_narrative(robbers_smoke_text);
        remove_item(inventory, CIGARETTES);
        here.state = 1;
        set_exits(here, {{DIR_NORTH, RIVERBANK_WEST}}, 1);  // back to the river bank, for good
    } else {
        print_narrative(cigarette_smoked_text);
    }
}

void use_snack(RoomId room) {
    Room& here = room_table[room];
    if (room == FORD && here.state == 0) {
        print_narrative(crocodile_fed_text);
        here.state = 1;  // a dead crocodile: north is safe from now on
    } else {
        print_narrative(snack_eaten_text);
    }
    remove_item(inventory, SNACK);
}

void use_button(RoomId room) {
    Room& here = room_table[room];
    if (room == ROCK_TOP) {
        print_narrative(out_of_the_swamp_text);
        current_room = ROCK_FOOT;
    } else if (room == MEADOW) {
        print_narrative(antidote_text);
        current_room = ARRIVAL;
    } else if (room == FORD && here.state == 2) {
        print_narrative(crocodile_poisoned_text);
        // Thrown out alive: the ford is as it was at first, the trap armed again.
        here.state = 0;
        set_exits(here, {{DIR_NORTH, GATE}, {DIR_EAST, RIVERBANK_EAST}, {DIR_WEST, RIVERBANK_WEST}}, 1);
    } else {
        print_narrative(button_shock_text);
    }
}

}  // namespace kronobal
