#include "commands/watch_computer.h"

#include "pc/kamenicky.h"
#include "pc/machine.h"
#include "screen/marked_text.h"
#include "world/rooms.h"

namespace kronobal {

namespace {

constexpr std::array<Hint, ROOM_TABLE_SIZE> make_hint_table() {
    std::array<Hint, ROOM_TABLE_SIZE> t{};
    t[ROCK_FOOT] = {{"Rozhlédni se po kraji, co to tady dělají."_k,
                     "Take a look around the country and see what they get up to here."_k}};
    t[MEADOW] = {{"Jakže, ty nemáš tlačítko?"_k, "What, you haven't got a button?"_k}};
    t[POTATO_FIELD] = {{"Na opravu dvou ~půlhlav~ nestačí ani doktor, natož ~počítač~ a ~lopata~."_k,
                        "Not even a doctor can mend two ~half-heads~, let alone a ~computer~ and a ~shovel~."_k}};
    t[WOODPILE] = {{"Nehas, co tě nepálí a nezapaluj, do čeho ti nic není."_k,
                    "Don't put out what isn't burning you, and don't light what isn't yours."_k},
                   {"Co bys chtěl dělat s dřevěným uhlím?"_k, "What would you want with charcoal?"_k}};
    t[RIVERBANK_EAST] = {
        {"Bez práce nejsou koláče, řekla ~babička~ a zemřela hlady.\n"
         "Co si takhle trochu máknout?"_k,
         "No work, no cake, said ~Granny~, and starved to death.\n"
         "How about putting your back into it?"_k}};
    t[FORD] = {{"Od hladu ti to přestává myslet. Zkus s tím něco udělat."_k,
                "Hunger is stopping you from thinking. Try doing something about it."_k}};
    t[PATH_END] = {{"Že by někde byl kus železa?"_k, "Could there be a piece of iron somewhere?"_k}};
    t[ROBBERS_DEN] = {{"Jede jede mašinka, ~kouří~ se jí z komínka."_k,
                       "Chug-chug goes the little train, ~smoke~ comes puffing out again."_k}};
    t[GATE] = {{"Když je zamčeno, chtělo by to asi odemknout. K tomu by byl nejlepší ~klíč~."_k,
                "When it's locked, it probably wants unlocking. A ~key~ would do that best."_k}};
    t[BIG_TREE] = {{"Ve škole jsi byl ~dostatečný~ ve ~šplhu~ na laně."_k,
                    "At school you scraped a ~D~ in ~climbing~ the rope."_k}};
    t[CHEST_SITE] = {{"Vzpomeň si co říkala tvoje babička o ~koláčích~ a ~práci~."_k,
                      "Remember what your granny said about ~cake~ and ~work~."_k},
                     {"To by chtělo nějaké páčidlo."_k, "What this needs is some kind of crowbar."_k}};
    t[WEST_WALL] = {{"Tak tady se snad dá použít už jenom to poslední...\n"_k,
                     "So here there is nothing left to use but the very last thing...\n"_k}};
    t[GOLDEN_DOOR] = {{"Zlato se prý ~lehce~ taví. Dveře se dají vykopnout. Zámek se dá odemknout."_k,
                       "Gold is said to melt ~easily~. Doors can be kicked in. Locks can be unlocked."_k}};
    t[ROCK_TOP] = {{"Chtělo by to tzv. ~Rumburakův kouzelný přijímač~, nebo to bylo ~tlačítko~?"_k,
                    "What this calls for is a so-called ~Aladdin's magic lamp~, or was it a ~button~?"_k}};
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
     "You hooked the wires to the ~Spectrum~ and cranked the ~Megmet~ for dear life.\n"
     "This is what appeared on the display:\n"_k},
    {"Displej zůstal prázdný, ať jsi mačkal, co jsi mačkal. Až po chvíli ti\n"
     "došlo, že se ~Poljot~ky zamlžily. Otřel~'s~ je tedy rukávem a konečně\n"
     "uviděl~'s~ tohle:\n"_k,
     "The display stayed blank, whatever you pressed. Only after a while did it\n"
     "dawn on you that the ~Poljot~ had fogged up. So you wiped it with your sleeve\n"
     "and at last saw this:\n"_k},
    {"Nalil~'s~ do ~Poljot~ek nové tekuté krystaly, zapnul~'s~ počítač a uzřel~'s~:\n"_k,
     "You topped up the ~Poljot~ with liquid crystals, switched on and beheld:\n"_k},
    {"Displej nikde, a tak jsi použil ~kopací a fackovací výstup~ počítače,\n"
     "který ti vykopal a vyfackoval toto:\n"_k,
     "No display anywhere, so you used the computer's ~kicking and slapping port~,\n"
     "which kicked and slapped this out for you:\n"_k},
    {"Gumové klávesy tvého ~Spectra~ jsou už tak ohmatané, že jejich vodivá guma\n"
     "nevede vůbec nic. Nahradil~'s~ ji tedy rozžvýkanými žvýkačkami ~Pedro~,\n"
     "což kupodivu celý problém vyřešilo, a počítač ti z vděčnosti dal tuto\n"
     "radu:\n"_k,
     "The rubber keys of your ~Spectrum~ are so worn by now that their conductive\n"
     "rubber conducts nothing at all. So you replaced it with chewed ~Pedro~ gum,\n"
     "which, strange to say, solved the whole problem, and the grateful computer\n"
     "gave you this advice:\n"_k},
}};

constinit const std::array<pc::Text, COMPUTER_SAYING_COUNT> computer_sayings = {{
    {"Komu není pomoci, tomu není rady."_k, "Who cannot be helped cannot be advised."_k},
    {"Komu není rady, tomu není pomoci."_k, "Who cannot be advised cannot be helped."_k},
    {"Komu se nelení, ten ma vytahané ruce až na zem."_k,
     "Hard work never killed anyone, but it stretched their arms to the floor."_k},
    {"K čemu počítač, musíš si pomoct sám."_k, "What do you need a computer for? You must help yourself."_k},
    {"Zrovna mám nabíjecí pauzu."_k, "I am on my charging break just now."_k},
    {"Netoč tím ~Megmet~em tak rychle, potřebuju ~5V~ a ~5000~!."_k,
     "Don't crank that ~Megmet~ so fast, I need ~5V~ and ~5000~!"_k},
    {"Pokus se dostat domů."_k, "Try to get home."_k},
    {"Vypni proud...\n...a stiskni nějakou klávesu."_k, "Switch off the power...\n...and press any key."_k},
    {"Nemám čas, právě provádím tento ~program~:\n"
     "\n"
     "  5 CLS\n"
     " 10 REM Ukazka programu v jazyce BASIC:\n"
     " 20 PRINT \"Ahoj, jak se mas?\"\n"
     " 30 PRINT \"Dobre.\"\n"
     " 40 GoTo 10\n"_k,
     "I have no time, I am running this ~program~:\n"
     "\n"
     "  5 CLS\n"
     " 10 REM A sample program in BASIC:\n"
     " 20 PRINT \"Hello, how are you?\"\n"
     " 30 PRINT \"Fine.\"\n"
     " 40 GoTo 10\n"_k},
}};

void use_watch() {
    const pc::TimeOfDay now = pc::time_of_day();
    print_marked(narrative_colors,
                 in_edition({"\nPozorně ~ses~ zadíval na své hodinky zn. ~Větrov~ - a zjistil jsi zajímavou\n"
                             "skutečnost: ~Je právě~: ~%2d~:~%02d~:~%02d~ ~hodin~!\n"_k,
                             "\nYou ~looked~ closely at your ~Vetrov~ brand watch - and found an interesting\n"
                             "fact: ~It is now~: ~%2d~:~%02d~:~%02d~ ~hours~!\n"_k}),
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
