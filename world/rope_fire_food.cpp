// The objects that act in one place each: the rope at the big tree, the matches at the
// woodpile, the cigarettes in the robbers' den, the snack at the ford, and the button in
// the three traps. Whoever opens an exit rewrites the target slots so that they stay in
// the order of the exit bits.
#include "game/item_lists.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "world/effects.h"
#include "world/rooms.h"
#include "world/rope_fire_food_texts.h"

namespace kronobal {

namespace {

void say(const char* text) { print_marked(narrative_colors, "%s", text); }

bool carries(ObjectId object) {
    for (ObjectId carried : inventory.slots)
        if (carried == object) return true;
    return false;
}

}  // namespace

void use_rope(RoomId room) {
    if (room != BIG_TREE) {
        say(rope_failure_lines[pc::random_index(ROPE_FAILURE_COUNT)]);
        return;
    }
    say(rope_thrown_text);
    remove_item(inventory, ROPE);
    // East to the river path stays first; up is the next bit. The state stays, so the
    // tree keeps its description.
    room_table[BIG_TREE].exit_mask = 20;
    room_table[BIG_TREE].exit_targets[1] = TREETOP;
}

void use_matches(RoomId room) {
    Room& here = room_table[room];
    if (room == WOODPILE && here.state == 0) {
        say(fire_text);
        here.state = 1;
    } else {
        say(match_struck_text);
    }
}

void use_cigarettes(RoomId room) {
    Room& here = room_table[room];
    if (!carries(MATCHES)) {
        say(no_matches_text);
    } else if (room == ROBBERS_DEN && here.state == 0) {
        say(robbers_smoke_text);
        remove_item(inventory, CIGARETTES);
        here.state = 1;
        here.exit_mask = 1;  // north, back to the river bank, for good
        here.exit_targets[0] = RIVERBANK_WEST;
        here.exit_targets[1] = 0;
    } else {
        say(cigarette_smoked_text);
    }
}

void use_snack(RoomId room) {
    Room& here = room_table[room];
    if (room == FORD && here.state == 0) {
        say(crocodile_fed_text);
        here.state = 1;  // a dead crocodile: north is safe from now on
    } else {
        say(snack_eaten_text);
    }
    remove_item(inventory, SNACK);
}

void use_button(RoomId room) {
    Room& here = room_table[room];
    if (room == ROCK_TOP) {
        say(out_of_the_swamp_text);
        current_room = ROCK_FOOT;
    } else if (room == MEADOW) {
        say(antidote_text);
        current_room = ARRIVAL;
    } else if (room == FORD && here.state == 2) {
        say(crocodile_poisoned_text);
        // Thrown out alive: the ford is as it was at first, the trap armed again.
        here.state = 0;
        here.exit_mask = 13;
        here.exit_targets[0] = GATE;
        here.exit_targets[1] = RIVERBANK_EAST;
        here.exit_targets[2] = RIVERBANK_WEST;
        here.exit_targets[3] = 0;
    } else {
        say(button_shock_text);
    }
}

}  // namespace kronobal
