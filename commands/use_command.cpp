#include "commands/use_command.h"

#include <array>
#include <cstddef>

#include "commands/item_menus.h"
#include "game/item_lists.h"
#include "pc/kamenicky.h"
#include "screen/marked_text.h"

namespace kronobal {

namespace {

// Every effect gets the location; the three keys share one effect, which also needs to
// know which key it is. Effects with other arguments are called through a small adapter.
using UseEffect = void (*)(RoomId room, ObjectId object);

struct UseEntry {
    ObjectId object;
    UseEffect effect;  // nullptr: using the object does nothing beyond naming it
};

// What using each object does, one entry per ObjectId in that order: the one place where
// an object's effect is wired in.
// clang-format off
constexpr UseEntry use_table[] = {
    {.object = NOTHING, .effect = nullptr},  // the list terminator: never chosen
    {.object = SHOVEL, .effect = nullptr},
    {.object = GOLD_KEY, .effect = nullptr},
    {.object = SILVER_KEY, .effect = nullptr},
    {.object = IRON_KEY, .effect = nullptr},
    {.object = ROPE, .effect = nullptr},
    {.object = CIGARETTES, .effect = nullptr},
    {.object = MATCHES, .effect = nullptr},
    {.object = WATCH, .effect = nullptr},
    {.object = COMPUTER, .effect = nullptr},
    {.object = SNACK, .effect = nullptr},
    {.object = BUTTON, .effect = nullptr},
    {.object = THE_END, .effect = nullptr},
};
// clang-format on
static_assert(std::size(use_table) == OBJECT_COUNT);

constexpr bool in_object_order() {
    for (std::size_t i = 0; i < std::size(use_table); ++i)
        if (use_table[i].object != static_cast<ObjectId>(i)) return false;
    return true;
}
static_assert(in_object_order(), "use_table is indexed by ObjectId");

// Everything between the screen start and the final key wait.
void offer_to_use(RoomId room) {
    if (count_items(inventory) == 0) {
        print_marked(narrative_colors, "\nCo chceš použít, ~dyť~ nic neneseš ~(~jojonejseš~)~!\n"_k);
        return;
    }
    print_marked(narrative_colors, "\nKterou věc chceš použít?\n"_k);
    show_lettered_menu(inventory.slots);
    const ObjectId chosen = read_choice(inventory.slots, count_items(inventory));
    if (chosen == NOTHING) {
        print_marked(narrative_colors, "\n\nJakýmsi nedopatřením se stalo, ~že's~ použil ~nic~\n"_k);
        return;
    }
    // Named before the effect runs, also when the effect only refuses.
    print_marked(narrative_colors, "\n\nPoužil jsi tuto věc: ~%s~\n"_k, object_names[chosen]);
    if (const UseEffect effect = use_table[chosen].effect) effect(room, chosen);
}

}  // namespace

void use_item(RoomId room) {
    clear_screen(7, 0);
    offer_to_use(room);
    read_key();
}

}  // namespace kronobal
