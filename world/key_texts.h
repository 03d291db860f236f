// What the keys and the end object print. The failure lines begin without a line break so
// that they follow the use command's line directly; the others stand on their own.
#pragma once

#include <array>

#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace kronobal {

inline constexpr pc::Text gate_opened_text = {
    "\nZasunul jsi ~Železný klíč~ do klíčové díry a dveře se samy pomalu\na se skřípěním otevřely.\n"_k,
    "\nYou slid the ~iron key~ into the keyhole, and the gate slowly opened by\nitself with a creak.\n"_k};

inline constexpr pc::Text chest_opened_text = {
    "\nZa vydatné pomoci ~Stríbrného klíče~ se ti podařilo vypáčit víko truhly -\n"
    " - a na jejím dně jsi uviděl ~Zlatý klíč~.\n"_k,
    "\nWith the generous help of the ~silver key~ you managed to pry open the lid -\n"
    " - and on its bottom you saw the ~gold key~.\n"_k};

inline constexpr pc::Text door_kicked_open_text = {
    "\nVytáhl jsi z kapsy Zlatý klíč a opatrně ho zasunul do zámku. Klíč ale\n"
    "propadl na druhou stranu dveří, což se ti ani trochu nelíbilo, a tak jsi ty\n"
    "mizerné dveře se zlatou klikou vykopl svou teniskou značky ~Botas~.\n"_k,
    "\nYou took the gold key from your pocket and carefully put it in the lock. But\n"
    "the key fell through to the other side of the door, which you did not like one\n"
    "bit, so you kicked in that lousy golden-handled door with your ~Botas~ sneaker.\n"_k};

// The key's name goes into the %s; the Czech format adds its case ending, the English one
// takes the name as it stands.
inline constexpr int KEY_FAILURE_COUNT = 3;
inline constexpr std::array<pc::Text, KEY_FAILURE_COUNT> key_failure_lines = {{
    {"Poškrábal ses za vydatné pomoci ~%s~e na hlavě, ale nic tě nenapadlo.\n"_k,
     "With the generous help of the ~%s~ you scratched your head, to no avail.\n"_k},
    {"Zamával jsi ~%s~em ve vzduchu - a ptáci se opravdu polekali.\n"_k,
     "You waved the ~%s~ in the air - and the birds really did take fright.\n"_k},
    {"~Přendal~ sis ~%s~ do druhé kapsy, ale nic to nepomohlo.\n"_k,
     "You ~moved~ the ~%s~ to your other pocket, but that didn't help either.\n"_k},
}};

inline constexpr pc::Text treasure_text = {
    "\nZeď před tebou se rozestoupila a spatřil jsi ~obrovský poklad~. Když ses v něm\n"
    "přehraboval, našel jsi hranatý medailonek. Pořádně sis ho prohlédl a došlo\n"
    "ti, že by pasoval do tvých hodinek ~Větrov~, srdce tvého stroje času.\n"
    "...\n"
    "Vsadil jsi medailonek do hodinek a hurá - ~domů~!\n"_k,
    "\nThe wall before you parted and you beheld a ~huge treasure~. Rummaging in it,\n"
    "you found a little square locket. You took a good look at it and realized\n"
    "that it would fit your ~Vetrov~ watch, the heart of your time machine.\n"
    "...\n"
    "You set the locket into the watch and hooray - ~home~!\n"_k};

inline constexpr pc::Text end_wasted_text = {"\nPoužil jsi ~konec~, ale ~konec~ to není~!~\n"_k,
                                             "\nYou used ~The End~, but this is not ~the end~~!~\n"_k};

}  // namespace kronobal
