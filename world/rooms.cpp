#include "world/rooms.h"

#include "pc/kamenicky.h"
#include "world/room_texts.h"

namespace kronobal {

namespace {

constexpr std::array<Room, ROOM_TABLE_SIZE> make_initial_room_table() {
    std::array<Room, ROOM_TABLE_SIZE> t{};
    t[ARRIVAL] = {.descriptions = {arrival_text},
                  .exit_mask = EXIT_NORTH | EXIT_SOUTH | EXIT_EAST | EXIT_WEST,
                  .exit_targets = {FORK, ROCK_FOOT, MEADOW, DEEP_FOREST},
                  .items = {{CIGARETTES, MATCHES, WATCH}}};
    t[ROCK_FOOT] = {.descriptions = {pc::Text{"1\nJsi  pod  malou  skalkou,  kterou  místní  obyvatelé  nazývají\n"
                                              "~Čumu~-~Lang~-~Ma~."_k,
                                              "1\nYou are at the foot of a small rock that the local people call\n"
                                              "~Gawpu~-~Lang~-~Ma~."_k}},
                    .exit_mask = EXIT_NORTH | EXIT_UP,
                    .exit_targets = {ARRIVAL, ROCK_TOP}};
    t[MEADOW] = {.descriptions = {meadow_text}, .exit_mask = 0, .exit_targets = {MEADOW}};
    t[DEEP_FOREST] = {
        .descriptions = {pc::Text{"3\nDošel jsi do ~hlubokého~ lesa."_k, "3\nYou have come into a ~deep~ forest."_k},
                         pc::Text{"Došel jsi do ~hlubokého~ lesa a vidíš ~hlubokou~ díru."_k,
                                  "You have come into a ~deep~ forest and you see a ~deep~ hole."_k}},
        .exit_mask = EXIT_EAST,
        .exit_targets = {ARRIVAL},
        .items = {{SHOVEL}}};
    t[FORK] = {.descriptions = {pc::Text{"4\nTady se cesta rozbočuje. V dálce na severu slyšíš řeku a na východě\n"
                                         "vidíš ~jakési~ pole."_k,
                                         "4\nHere the road forks. Far to the north you hear a river, and to the east\n"
                                         "you see ~some sort of~ field."_k}},
               .exit_mask = EXIT_NORTH | EXIT_SOUTH | EXIT_EAST,
               .exit_targets = {RIVERBANK_EAST, ARRIVAL, POTATO_FIELD}};
    t[POTATO_FIELD] = {
        .descriptions = {potato_field_text,
                         pc::Text{"Vidíš bramborové pole a spokojeného robotníka."_k,
                                  "You see a potato field and a contented laborer."_k},
                         pc::Text{"Vidíš bramborové pole a spokojeného robotníka se dvěma ~půlhlavami~."_k,
                                  "You see a potato field and a contented laborer with two ~half-heads~."_k}},
        .exit_mask = EXIT_NORTH | EXIT_WEST,
        .exit_targets = {WOODPILE, FORK}};
    t[WOODPILE] = {
        .descriptions = {pc::Text{"6\nVidíš velkou hromadu naskládaného dřeva a suchého chrastí."_k,
                                  "6\nYou see a big heap of stacked wood and dry brushwood."_k},
                         pc::Text{"Vidíš velkou hromadu žhavého popela. Někdo zřejmě pálil dřevo\n"
                                  "napadené lýkožroutem."_k,
                                  "You see a big heap of glowing ashes. Someone must have been burning wood\n"
                                  "infested with bark beetle."_k}},
        .exit_mask = EXIT_SOUTH | EXIT_WEST,
        .exit_targets = {POTATO_FIELD, RIVERBANK_EAST}};
    t[RIVERBANK_EAST] = {
        .descriptions = {pc::Text{"7\nStojíš na břehu řeky, táhnoucí se od západu k východu."_k,
                                  "7\nYou are standing on the bank of a river that runs from west to east."_k},
                         pc::Text{"Stojíš na břehu řeky, táhnoucí se od západu k východu.\n"
                                  "Málem sis zlomil nohu v jakési díře."_k,
                                  "You are standing on the bank of a river that runs from west to east.\n"
                                  "You nearly broke your leg in some hole."_k}},
        .exit_mask = EXIT_SOUTH | EXIT_EAST | EXIT_WEST,
        .exit_targets = {FORK, WOODPILE, FORD}};
    t[FORD] = {
        .descriptions =
            {pc::Text{"8\nJsi na břehu řeky, která teče od západu k východu.\nNa severu je brod."_k,
                      "8\nYou are on the bank of a river that flows from west to east.\nTo the north is a ford."_k},
             pc::Text{"Jsi na břehu řeky, která teče od  západu k  východu.\n"
                      "Na severu je brod. Ve vodě plave nějaká ~žlutá kláda~."_k,
                      "You are on the bank of a river that flows from west to east.\n"
                      "To the north is a ford. Some ~yellow log~ is floating in the water."_k},
             inside_crocodile_text},
        .exit_mask = EXIT_NORTH | EXIT_EAST | EXIT_WEST,
        .exit_targets = {GATE, RIVERBANK_EAST, RIVERBANK_WEST}};
    t[RIVERBANK_WEST] = {.descriptions = {pc::Text{"9\nJsi na břehu řeky, která teče od západu k východu.\n"
                                                   "Na jihu je hustý les.\n"_k,
                                                   "9\nYou are on the bank of a river that flows from west to east.\n"
                                                   "To the south is a dense forest.\n"_k}},
                         .exit_mask = EXIT_SOUTH | EXIT_EAST | EXIT_WEST,
                         .exit_targets = {ROBBERS_DEN, FORD, PATH_END}};
    t[PATH_END] = {
        .descriptions = {pc::Text{"10\nTady cesta na západ končí. Zřejmě se budeš muset vrátit."_k,
                                  "10\nHere the road west ends. It seems you will have to go back."_k},
                         pc::Text{"Tady cesta na západ končí, a navíc tu někdo vyhrabal jakousi díru.\n"_k,
                                  "Here the road west ends, and what is more, someone has dug a hole here.\n"_k}},
        .exit_mask = EXIT_EAST,
        .exit_targets = {RIVERBANK_WEST}};
    t[ROBBERS_DEN] = {
        .descriptions = {robbers_den_text, robbers_smoking_text}, .exit_mask = 0, .exit_targets = {ROBBERS_DEN}};
    t[GATE] = {.descriptions = {gate_text, pc::Text{"Vidíš otevřená vrata na východe.\n"_k,
                                                    "You see an open gate to the east.\n"_k}},
               .exit_mask = EXIT_SOUTH | EXIT_WEST,
               .exit_targets = {FORD, RIVER_PATH}};
    t[RIVER_PATH] = {.descriptions = {pc::Text{"13\nJdes pěšinou soubežně s tokem řeky.\n"_k,
                                               "13\nYou walk along a footpath that follows the river.\n"_k}},
                     .exit_mask = EXIT_EAST | EXIT_WEST,
                     .exit_targets = {GATE, BIG_TREE}};
    t[BIG_TREE] = {
        .descriptions = {pc::Text{"14\nStojíš pod obrovským stromem. Podle tvých perfektních znalostí soudíš,\n"
                                  "že by to mohl být ~baobab~.\n"_k,
                                  "14\nYou are standing under a huge tree. Going by your perfect knowledge, you\n"
                                  "judge that it could be a ~baobab~.\n"_k}},
        .exit_mask = EXIT_EAST,
        .exit_targets = {RIVER_PATH}};
    t[SOUTH_CROSSROADS] = {
        .descriptions = {pc::Text{"15\nStojíš na rozcestí u jižní strany hradeb.\n"_k,
                                  "15\nYou are standing at a crossroads by the south side of the walls.\n"_k}},
        .exit_mask = EXIT_NORTH | EXIT_EAST | EXIT_WEST,
        .exit_targets = {FORTRESS_HEART, EAST_WALL, GATE}};
    t[EAST_WALL] = {.descriptions = {pc::Text{"16\nDošel jsi až k východní části hradeb.\n"_k,
                                              "16\nYou have come all the way to the eastern part of the walls.\n"_k}},
                    .exit_mask = EXIT_WEST,
                    .exit_targets = {SOUTH_CROSSROADS}};
    t[CHEST_SITE] = {.descriptions = {pc::Text{"17\nDošel jsi až k východní části hradeb."_k,
                                               "17\nYou have come all the way to the eastern part of the walls."_k},
                                      pc::Text{"Vidíš před sebou velkou černou truhlu. Ale jak do ni?"_k,
                                               "You see a big black chest before you. But how to get into it?"_k},
                                      pc::Text{"Vidíš před sebou velkou černou a navíc ~otevřenou~ truhlu.\n"_k,
                                               "You see a big black chest before you, and an ~open~ one at that.\n"_k}},
                     .exit_mask = EXIT_WEST,
                     .exit_targets = {FORTRESS_HEART}};
    t[FORTRESS_HEART] = {.descriptions = {fortress_heart_text},
                         .exit_mask = EXIT_NORTH | EXIT_SOUTH | EXIT_EAST | EXIT_WEST,
                         .exit_targets = {GOLDEN_DOOR, SOUTH_CROSSROADS, CHEST_SITE, WEST_WALL}};
    t[WEST_WALL] = {.descriptions = {west_wall_text}, .exit_mask = EXIT_EAST, .exit_targets = {FORTRESS_HEART}};
    t[GOLDEN_DOOR] = {
        .descriptions = {pc::Text{"20\nStojíš před dveřmi vsazenými hluboko do hradby. Po bližší prohlídce\n"
                                  "jsi zjistil že je u dveří ~zlatá~ klika."_k,
                                  "20\nYou are standing before a door set deep in the wall. On closer inspection\n"
                                  "you found that the door has a ~golden~ handle."_k},
                         pc::Text{"Stojíš před otevřenými dveřmi se ~zlatou~ klikou.\n"_k,
                                  "You are standing before an open door with a ~golden~ handle.\n"_k}},
        .exit_mask = EXIT_SOUTH,
        .exit_targets = {FORTRESS_HEART}};
    t[TREETOP] = {
        .descriptions = {pc::Text{"21\nPo shnilém laně jsi se ~vyškrábal~ až do koruny stromu. A zde jsi\n"
                                  "objevil velké stračí hnízdo.\n"_k,
                                  "21\nYou ~scrambled~ up the rotten rope into the crown of the tree. And here you\n"
                                  "discovered a big magpie's nest.\n"_k}},
        .exit_mask = EXIT_DOWN,
        .exit_targets = {BIG_TREE},
        .items = {{SILVER_KEY}}};
    t[ROCK_TOP] = {.descriptions = {rock_top_text}, .exit_mask = 0, .exit_targets = {ROCK_TOP}};
    return t;
}

}  // namespace

constinit const std::array<Room, ROOM_TABLE_SIZE> initial_room_table = make_initial_room_table();

// Defined here, beside its initial contents, so that it is initialised after them.
std::array<Room, ROOM_TABLE_SIZE> room_table = initial_room_table;

void reset_world() {
    room_table = initial_room_table;
    inventory = Inventory{};
    current_room = ARRIVAL;
    game_won = 0;
}

}  // namespace kronobal
