#include "commands/watch_computer.h"

#include "pc/kamenicky.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "world/rooms.h"

namespace kronobal {

namespace {

constexpr std::array<Hint, ROOM_TABLE_SIZE> make_hint_table() {
    std::array<Hint, ROOM_TABLE_SIZE> t{};
    t[ROCK_FOOT] = {{"Rozhlédni se po kraji, co to tady dělají."_k, "Rozhlédni se po kraji, co to tady dělají."_k}};
    t[MEADOW] = {{"Jakže, ty nemáš tlačítko?"_k, "Jakže, ty nemáš tlačítko?"_k}};
    t[POTATO_FIELD] = {{"Na opravu dvou ~půlhlav~ nestačí ani doktor, natož ~počítač~ a ~lopata~."_k,
                        "Na opravu dvou ~půlhlav~ nestačí ani doktor, natož ~počítač~ a ~lopata~."_k}};
    t[WOODPILE] = {{"Nehas, co tě nepálí a nezapaluj, do čeho ti nic není."_k,
                    "Nehas, co tě nepálí a nezapaluj, do čeho ti nic není."_k},
                   {"Co bys chtěl dělat s dřevěným uhlím?"_k, "Co bys chtěl dělat s dřevěným uhlím?"_k}};
    t[RIVERBANK_EAST] = {
        {"Bez práce nejsou koláče, řekla ~babička~ a zemřela hlady.\n"
         "Co si takhle trochu máknout?"_k,
         "Bez práce nejsou koláče, řekla ~babička~ a zemřela hlady.\n"
         "Co si takhle trochu máknout?"_k}};
    t[FORD] = {{"Od hladu ti to přestává myslet. Zkus s tím něco udělat."_k,
                "Od hladu ti to přestává myslet. Zkus s tím něco udělat."_k}};
    t[PATH_END] = {{"Že by někde byl kus železa?"_k, "Že by někde byl kus železa?"_k}};
    t[ROBBERS_DEN] = {
        {"Jede jede mašinka, ~kouří~ se jí z komínka."_k, "Jede jede mašinka, ~kouří~ se jí z komínka."_k}};
    t[GATE] = {{"Když je zamčeno, chtělo by to asi odemknout. K tomu by byl nejlepší ~klíč~."_k,
                "Když je zamčeno, chtělo by to asi odemknout. K tomu by byl nejlepší ~klíč~."_k}};
    t[BIG_TREE] = {
        {"Ve škole jsi byl ~dostatečný~ ve ~šplhu~ na laně."_k, "Ve škole jsi byl ~dostatečný~ ve ~šplhu~ na laně."_k}};
    t[CHEST_SITE] = {{"Vzpomeň si co říkala tvoje babička o ~koláčích~ a ~práci~."_k,
                      "Vzpomeň si co říkala tvoje babička o ~koláčích~ a ~práci~."_k},
                     {"To by chtělo nějaké páčidlo."_k, "To by chtělo nějaké páčidlo."_k}};
    t[WEST_WALL] = {{"Tak tady se snad dá použít už jenom to poslední...\n"_k,
                     "Tak tady se snad dá použít už jenom to poslední...\n"_k}};
    t[GOLDEN_DOOR] = {{"Zlato se prý ~lehce~ taví. Dveře se dají vykopnout. Zámek se dá odemknout."_k,
                       "Zlato se prý ~lehce~ taví. Dveře se dají vykopnout. Zámek se dá odemknout."_k}};
    t[ROCK_TOP] = {{"Chtělo by to tzv. ~Rumburakův kouzelný přijímač~, nebo to bylo ~tlačítko~?"_k,
                    "Chtělo by to tzv. ~Rumburakův kouzelný přijímač~, nebo to bylo ~tlačítko~?"_k}};
    return t;
}

// What decides the computer's answer: these rooms get their general hint in every state,
// those of hint_only_at_first only until their state moves on.
constexpr RoomId hint_always[] = {ROCK_FOOT, MEADOW, POTATO_FIELD, BIG_TREE, WEST_WALL, ROCK_TOP};
constexpr RoomId hint_only_at_first[] = {WOODPILE,    RIVERBANK_EAST, FORD,       PATH_END,
                                         ROBBERS_DEN, GATE,           CHEST_SITE, GOLDEN_DOOR};

template <std::size_t N>
bool is_one_of(RoomId room, const RoomId (&rooms)[N]) {
    for (RoomId r : rooms)
        if (r == room) return true;
    return false;
}

}  // namespace

constinit const std::array<Hint, ROOM_TABLE_SIZE> hint_table = make_hint_table();

// Each ends with a colon and its own line break; the format adds the one that leaves an
// empty line before the answer.
constinit const std::array<pc::Text, COMPUTER_OPENER_COUNT> computer_openers = {{
    {"Připojil~'s~ dráty k ~Spectru~ a zatočil~'s~ klikou ~Megmet~u jako o život.\n"
     "Na displeji se objevilo toto:\n"_k,
     "Připojil~'s~ dráty k ~Spectru~ a zatočil~'s~ klikou ~Megmet~u jako o život.\n"
     "Na displeji se objevilo toto:\n"_k},
    {"Displej zůstal prázdný, ať jsi mačkal, co jsi mačkal. Až po chvíli ti\n"
     "došlo, že se ~Poljot~ky zamlžily. Otřel~'s~ je tedy rukávem a konečně\n"
     "uviděl~'s~ tohle:\n"_k,
     "Displej zůstal prázdný, ať jsi mačkal, co jsi mačkal. Až po chvíli ti\n"
     "došlo, že se ~Poljot~ky zamlžily. Otřel~'s~ je tedy rukávem a konečně\n"
     "uviděl~'s~ tohle:\n"_k},
    {"Nalil~'s~ do ~Poljot~ek nové tekuté krystaly, zapnul~'s~ počítač a uzřel~'s~:\n"_k,
     "Nalil~'s~ do ~Poljot~ek nové tekuté krystaly, zapnul~'s~ počítač a uzřel~'s~:\n"_k},
    {"Displej nikde, a tak jsi použil ~kopací a fackovací výstup~ počítače,\n"
     "který ti vykopal a vyfackoval toto:\n"_k,
     "Displej nikde, a tak jsi použil ~kopací a fackovací výstup~ počítače,\n"
     "který ti vykopal a vyfackoval toto:\n"_k},
    {"Gumové klávesy tvého ~Spectra~ jsou už tak ohmatané, že jejich vodivá guma\n"
     "nevede vůbec nic. Nahradil~'s~ ji tedy rozžvýkanými žvýkačkami ~Pedro~,\n"
     "což kupodivu celý problém vyřešilo, a počítač ti z vděčnosti dal tuto\n"
     "radu:\n"_k,
     "Gumové klávesy tvého ~Spectra~ jsou už tak ohmatané, že jejich vodivá guma\n"
     "nevede vůbec nic. Nahradil~'s~ ji tedy rozžvýkanými žvýkačkami ~Pedro~,\n"
     "což kupodivu celý problém vyřešilo, a počítač ti z vděčnosti dal tuto\n"
     "radu:\n"_k},
}};

constinit const std::array<pc::Text, COMPUTER_SAYING_COUNT> computer_sayings = {{
    {"Komu není pomoci, tomu není rady."_k, "Komu není pomoci, tomu není rady."_k},
    {"Komu není rady, tomu není pomoci."_k, "Komu není rady, tomu není pomoci."_k},
    {"Komu se nelení, ten ma vytahané ruce až na zem."_k, "Komu se nelení, ten ma vytahané ruce až na zem."_k},
    {"K čemu počítač, musíš si pomoct sám."_k, "K čemu počítač, musíš si pomoct sám."_k},
    {"Zrovna mám nabíjecí pauzu."_k, "Zrovna mám nabíjecí pauzu."_k},
    {"Netoč tím ~Megmet~em tak rychle, potřebuju ~5V~ a ~5000~!."_k,
     "Netoč tím ~Megmet~em tak rychle, potřebuju ~5V~ a ~5000~!."_k},
    {"Pokus se dostat domů."_k, "Pokus se dostat domů."_k},
    {"Vypni proud...\n...a stiskni nějakou klávesu."_k, "Vypni proud...\n...a stiskni nějakou klávesu."_k},
    {"Nemám čas, právě provádím tento ~program~:\n"
     "\n"
     "  5 CLS\n"
     " 10 REM Ukazka programu v jazyce BASIC:\n"
     " 20 PRINT \"Ahoj, jak se mas?\"\n"
     " 30 PRINT \"Dobre.\"\n"
     " 40 GoTo 10\n"_k,
     "Nemám čas, právě provádím tento ~program~:\n"
     "\n"
     "  5 CLS\n"
     " 10 REM Ukazka programu v jazyce BASIC:\n"
     " 20 PRINT \"Ahoj, jak se mas?\"\n"
     " 30 PRINT \"Dobre.\"\n"
     " 40 GoTo 10\n"_k},
}};

void use_watch() {
    const pc::TimeOfDay now = pc::time_of_day();
    print_marked(narrative_colors,
                 in_edition({"\nPozorně ~ses~ zadíval na své hodinky zn. ~Větrov~ - a zjistil jsi zajímavou\n"
                             "skutečnost: ~Je právě~: ~%2d~:~%02d~:~%02d~ ~hodin~!\n"_k,
                             "\nPozorně ~ses~ zadíval na své hodinky zn. ~Větrov~ - a zjistil jsi zajímavou\n"
                             "skutečnost: ~Je právě~: ~%2d~:~%02d~:~%02d~ ~hodin~!\n"_k}),
                 now.hours, now.minutes, now.seconds);
}

void use_computer(RoomId room) {
    print_marked(narrative_colors, "\n%s\n", in_edition(computer_openers[pc::random_index(COMPUTER_OPENER_COUNT)]));
    const bool at_first = room_table[room].state == 0;
    const Hint& hint = hint_table[room];
    if (is_one_of(room, hint_always) || (is_one_of(room, hint_only_at_first) && at_first)) {
        print_marked(narrative_colors, "%s", in_edition(hint.general));
    } else if (room == WOODPILE || room == CHEST_SITE) {
        print_marked(narrative_colors, "%s", in_edition(hint.alternative));
    } else {
        print_marked(narrative_colors, "%s", in_edition(computer_sayings[pc::random_index(COMPUTER_SAYING_COUNT)]));
    }
}

}  // namespace kronobal
