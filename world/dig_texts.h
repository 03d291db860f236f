// What digging prints. Every text begins and ends with a line break, so it stands on its
// own under the use command's line.
#pragma once

#include <array>

#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace kronobal {

inline constexpr pc::Text worker_reward_text = {
    "\nChopil ses lopaty a zryl jsi robotníkovi celé pole od severu k jihu a od\n"
    "východu k západu. Robotník ti chvíli přihlížel a pak dostal strach, že mu\n"
    "kvůli tobě zvednou ~normy~. Aby ses už proboha zastavil, daroval ti to\n"
    "nejcennější, co měl - svou ~svačinu~.\n"_k,
    "\nYou took up the shovel and turned over the laborer's whole field from north\n"
    "to south and from east to west. The laborer watched you for a while, then got\n"
    "scared that because of you they would raise his ~quota~. To make you stop, for\n"
    "heaven's sake, he gave you the most precious thing he had - his ~snack~.\n"_k};

inline constexpr pc::Text worker_struck_text = {
    "\nV naději na další odměnu jsi začal pole rýt znovu. Robotník se tě snažil\n"
    "zastavit, ale schytal to ~lopatou~ přes hlavu. Přitom mu z kapsy vypadl\n"
    "~počítač~ - a hle, byl to ten tvůj, který jsi ztratil, když jsi přistával\n"
    "se svým strojem času. Tak ~takhle~ se tady krade!\n"_k,
    "\nHoping for another reward, you started digging up the field again. The laborer\n"
    "tried to stop you, but got the ~shovel~ over the head. Out of his pocket fell\n"
    "a ~computer~ - and lo, it was yours, the very one you lost when you landed\n"
    "with your time machine. So ~that~ is how they steal around here!\n"_k};

inline constexpr pc::Text half_heads_text = {
    "\nPokusil ses za pomoci lopaty slepit robotníkovi z jeho dvou ~půlhlav~ jednu\n"
    "celou hlavu, ale na tohle je lopata zřejmě ~krátká~.\n"_k,
    "\nWith the help of the shovel you tried to glue the laborer's two ~half-heads~\n"
    "back into one whole head, but this is clearly beyond the ~reach~ of a shovel.\n"_k};

inline constexpr pc::Text rope_dug_text = {
    "\nPo asi ~2h~ úmorné práce jsi narazil na cosi, co vypadalo jako kus\nstarého ~lana~.\n"_k,
    "\nAfter some ~2 hours~ of grueling work you struck something that looked like a\npiece of old ~rope~.\n"_k};

inline constexpr pc::Text crocodile_dig_text = {
    "\nZa vydatné pomoci lopaty, se ti ~málem~ podařilo zabít krokodýla\n~Zevidu va zedo 1. dil~.\n"_k,
    "\nWith the generous help of the shovel you ~almost~ managed to kill the crocodile\n~Zevidu va zedo, Part 1~.\n"_k};

inline constexpr pc::Text iron_key_dug_text = {
    "\nPo několika prudkých ~kopancech~ jsi vyhrabal starý rezavý ~klíč~.\n"_k,
    "\nAfter a few mighty ~kicks~ at the spade you dug up an old rusty ~key~.\n"_k};

// Room 10 after the key and room 17 after the chest say the same.
inline constexpr pc::Text nothing_dug_text = {
    "\nVelice rád pracuješ s lopatou, ale tentokrát jsi nevyhrabal nic.\n"_k,
    "\nYou do love working with a shovel, but this time you dug up nothing.\n"_k};

inline constexpr pc::Text chest_dug_text = {
    "\nPo celodenní práci jsi narazil na víko nějaké bedny.\n\n"
    "Po dalším dni práce se ti podařilo bednu vykopat celou.\n"_k,
    "\nAfter a whole day's work you struck the lid of some kind of box.\n\n"
    "After another day's work you managed to dig out the whole box.\n"_k};

inline constexpr pc::Text robbers_dig_text = {
    "\nNěkolik lupičů jsi za pomoci své milované lopaty ~sejmul~,\nale co je moc, to je ješte víc.\n"_k,
    "\nWith the help of your beloved shovel you ~took out~ a few of the robbers,\nbut enough is enough, and this is more than enough.\n"_k};

inline constexpr pc::Text button_dug_text = {
    "\nPo několikadenních výkopových pracech jsi vykopal jakési ~tlačítko~.\n"_k,
    "\nAfter several days of excavation works you dug up some kind of ~button~.\n"_k};

inline constexpr int DIG_FAILURE_COUNT = 5;
inline constexpr std::array<pc::Text, DIG_FAILURE_COUNT> dig_failure_lines = {{
    {"\nMáš smůlu ~soudruhu~, ani tentokrát jsi nevykopal vůbec nic.\n"_k,
     "\nTough luck, ~comrade~, this time again you dug up nothing at all.\n"_k},
    {"\nDřel jsi jako sám ~Alexej Stachanov~, ale zase jsi nevykopal vůbec nic.\n"
     "Být doma ve svém čase, dostal bys za to aspoň medaili ~Za zásluhy o výkop~.\n"_k,
     "\nYou toiled like ~Alexey Stakhanov~ himself, and still dug up nothing at all.\n"
     "Back home in your own time you would at least get the ~Medal for Digging Merit~.\n"_k},
    {"\nKopal jsi kopal, až ~sis~ ukopnul pravý palec na levé noze.\n"_k,
     "\nYou dug and dug until ~you~ stubbed the right big toe of your left foot.\n"_k},
    {"\nKop sem, kop tam, už je ti to všechno jedno, kop sem kop tam\n~prokopeš se k nám~!\n"_k,
     "\nDig here, dig there, you couldn't care less, dig here, dig there,\n~you'll dig right through to us~!\n"_k},
    {"\nKopeš, jako by tu byl poklad. ~Matka z Erbenova Pokladu~ by na tebe byla pyšná.\n"_k,
     "\nYou dig as if there were treasure here. ~Captain Kidd~ would be proud of you.\n"_k},
}};

}  // namespace kronobal
