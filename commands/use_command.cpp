#include "commands/use_command.h"

#include <array>
#include <cstddef>

#include "commands/item_menus.h"
#include "commands/watch_computer.h"
#include "model/item_lists.h"
#include "pc/kamenicky.h"
#include "screen/command_screen.h"
#include "screen/marked_text.h"
#include "world/effects.h"
#include "world/objects.h"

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
    {.object = SHOVEL, .effect = [](RoomId room, ObjectId) { use_shovel(room); }},
    {.object = GOLD_KEY, .effect = use_key},
    {.object = SILVER_KEY, .effect = use_key},
    {.object = IRON_KEY, .effect = use_key},
    {.object = ROPE, .effect = [](RoomId room, ObjectId) { use_rope(room); }},
    {.object = CIGARETTES, .effect = [](RoomId room, ObjectId) { use_cigarettes(room); }},
    {.object = MATCHES, .effect = [](RoomId room, ObjectId) { use_matches(room); }},
    {.object = WATCH, .effect = [](RoomId, ObjectId) { use_watch(); }},
    {.object = COMPUTER, .effect = [](RoomId room, ObjectId) { use_computer(room); }},
    {.object = SNACK, .effect = [](RoomId room, ObjectId) { use_snack(room); }},
    {.object = BUTTON, .effect = [](RoomId room, ObjectId) { use_button(room); }},
    {.object = THE_END, .effect = [](RoomId room, ObjectId) { use_end(room); }},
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
        print_marked(narrative_colors,
                     in_edition({"\nCo chceš použít, ~dyť~ nic neneseš ~(~jojonejseš~)~!\n"_k,
                                 "\nWhat do you want to use, ~when~ you carry nothing ~(~so there~)~!\n"_k}));
        return;
    }
    const ObjectId chosen = ask_for_object({"\nKterou věc chceš použít?\n"_k, "\nWhich thing do you want to use?\n"_k},
                                           inventory.slots, count_items(inventory),
                                           {"\n\nJakýmsi nedopatřením se stalo, ~že's~ použil ~nic~\n"_k,
                                            "\n\nBy some oversight it came about that ~you~ used ~nothing~\n"_k});
    if (chosen == NOTHING) return;
    // Named before the effect runs, also when the effect only refuses.
    print_marked(narrative_colors,
                 in_edition({"\n\nPoužil jsi tuto věc: ~%s~\n"_k, "\n\nYou used this thing: ~%s~\n"_k}),
                 in_edition(object_names[chosen]));
    if (const UseEffect effect = use_table[chosen].effect) effect(room, chosen);
}

}  // namespace

void use_item(RoomId room) {
    command_screen([room] { offer_to_use(room); });
}

}  // namespace kronobal
