#include "commands/item_menus.h"

#include "model/item_lists.h"
#include "pc/kamenicky.h"
#include "screen/command_screen.h"
#include "screen/marked_text.h"
#include "world/objects.h"
#include "world/rooms.h"

namespace kronobal {

namespace {

constexpr char INVENTORY_BULLET = 4;  // the small diamond of the PC character set

// The moves between the screen start and the final key wait of each command.

// Says `why` when `refused` is true, so that the command goes no further.
bool refuse(bool refused, const pc::Text& why) {
    if (refused) print_marked(narrative_colors, in_edition(why));
    return refused;
}

// What taking and dropping share once nothing refuses them: the question over what `from`
// holds and, when an item is chosen, the line `moved` that names it and the move itself.
template <int FromCapacity, int ToCapacity>
void move_chosen_item(ItemList<FromCapacity>& from, ItemList<ToCapacity>& to, const pc::Text& question,
                      const pc::Text& nothing_chosen, const pc::Text& moved) {
    const ObjectId chosen = ask_for_object(question, from.slots, count_items(from), nothing_chosen);
    if (chosen == NOTHING) return;
    print_marked(narrative_colors, in_edition(moved), in_edition(object_names[chosen]));
    append_item(to, chosen);
    remove_item(from, chosen);
}

void offer_to_take(RoomItems& here) {
    if (refuse(count_items(inventory) >= INVENTORY_CAPACITY,
               {"\nUž máš toho dost!\n"_k, "\nYou have quite enough already!\n"_k}))
        return;
    if (refuse(count_items(here) == 0, {"\nNení co vzít!\n"_k, "\nThere is nothing to take!\n"_k})) return;
    move_chosen_item(here, inventory, {"\nO co máš zájem?\n"_k, "\nWhat takes your fancy?\n"_k},
                     {"\n\nJakýmsi nedopatřením se stalo, že ~si's~ vzal ~nic~\n"_k,
                      "\n\nBy some oversight it came about that ~you~ took ~nothing~\n"_k},
                     {"\n\nVzal jsi tuto věc: ~%s~\n"_k, "\n\nYou took this thing: ~%s~\n"_k});
}

void offer_to_drop(RoomItems& here) {
    if (refuse(count_items(inventory) == 0,
               {"\nCo chceš položit, ~dyť~ nic neneseš ~(~jojonejseš~)~!\n"_k,
                "\nWhat do you want to drop, ~when~ you carry nothing ~(~so there~)~!\n"_k}))
        return;
    if (refuse(count_items(here) >= ROOM_ITEM_CAPACITY,
               {"\nNení tu nikde dost místa!\n"_k, "\nThere is no room anywhere here!\n"_k}))
        return;
    move_chosen_item(inventory, here, {"\nČeho se chceš zbavit?\n"_k, "\nWhat do you want to get rid of?\n"_k},
                     {"\n\nJakýmsi nedopatřením se stalo, ~že's~ položil ~nic~\n"_k,
                      "\n\nBy some oversight it came about that ~you~ dropped ~nothing~\n"_k},
                     {"\n\nPoložil jsi tuto věc: ~%s~\n"_k, "\n\nYou dropped this thing: ~%s~\n"_k});
}

void list_inventory() {
    print_marked(narrative_colors,
                 in_edition({"\n\nSeznam věcí, které máš u sebe:\n\n"_k, "\n\nA list of the things you carry:\n\n"_k}));
    if (count_items(inventory) == 0) {
        print_marked(narrative_colors, in_edition({"Máš u sebe ~nic~.\n"_k, "You carry ~nothing~.\n"_k}));
        return;
    }
    for (ObjectId object : inventory.slots) {
        if (object == NOTHING) break;
        print_marked(list_colors, "  %c ~%s~\n"_k, INVENTORY_BULLET, in_edition(object_names[object]));
    }
}

void offer_to_examine() {
    // The question comes even when there is nothing to examine.
    print_marked(narrative_colors, in_edition({"\nCo chceš prozkoumat?"_k, "\nWhat do you want to examine?"_k}));
    const int entries = show_lettered_menu(inventory.slots);
    if (entries == 0) {
        print_marked(
            narrative_colors,
            in_edition(
                {"\n\nCo chceš prozkoumat, když nic nemáš!\n\nAch ta ~Skleněná Róza~ a už v tak mladém věku."_k,
                 "\n\nWhat do you want to examine, when you have nothing!\n\nAh, old ~Al Zheimer~ again, and at such a young age."_k}));
        return;
    }
    const ObjectId chosen = read_choice(inventory.slots, entries);
    if (chosen == NOTHING) {
        print_marked(narrative_colors, in_edition({"\n\nNic jsi neprozkoumal!"_k, "\n\nYou examined nothing!"_k}));
        return;
    }
    print_marked(narrative_colors,
                 in_edition({"\n\nProzkoumal jsi tuto věc: ~%s~\n%s"_k, "\n\nYou examined this thing: ~%s~\n%s"_k}),
                 in_edition(object_names[chosen]), in_edition(object_descriptions[chosen]));
}

}  // namespace

void take_item(RoomId room) {
    command_screen([room] { offer_to_take(room_table[room].items); });
}

void drop_item(RoomId room) {
    command_screen([room] { offer_to_drop(room_table[room].items); });
}

void show_inventory() { command_screen(list_inventory); }

void examine_item() { command_screen(offer_to_examine); }

int show_lettered_menu(std::span<const ObjectId> slots) {
    int listed = 0;
    for (ObjectId object : slots) {
        if (object == NOTHING) break;
        print_marked(list_colors, "\n[~%c~].....~%s~"_k, 'A' + listed, in_edition(object_names[object]));
        ++listed;
    }
    return listed;
}

ObjectId ask_for_object(const pc::Text& question, std::span<const ObjectId> slots, int entries,
                        const pc::Text& nothing_chosen) {
    print_narrative(in_edition(question));
    show_lettered_menu(slots);
    const ObjectId chosen = read_choice(slots, entries);
    if (chosen == NOTHING) print_narrative(in_edition(nothing_chosen));
    return chosen;
}

ObjectId read_choice(std::span<const ObjectId> slots, int entries) {
    // A key without a character reads as code 0 and so lands below 'A'.
    const int index = static_cast<int>(key_letter(read_key())) - 'A';
    if (index < 0 || index >= entries || index >= static_cast<int>(slots.size())) return NOTHING;
    return slots[index];  // NOTHING there chooses nothing too
}

}  // namespace kronobal
