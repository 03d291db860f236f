// What the rope, the matches, the cigarettes, the snack and the button print. All but the
// rope's failure lines begin and end with a line break.
#pragma once

#include <array>

#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace kronobal {

inline constexpr pc::Text rope_thrown_text = {
    "\nHázel jsi lano do vzduchu, zas a znovu a pořád marně, až zhruba přesně na\n"
    "~23.~ pokus zůstalo lano viset na větvi asi ~2 metry~ nad zemí.\n"_k,
    "\nYou threw the rope into the air again and again, always in vain, until on\n"
    "roughly exactly the ~23rd~ try it stayed hanging on a branch some ~2 meters~ up.\n"_k};

// They begin without a line break: they follow the use command's line directly.
inline constexpr int ROPE_FAILURE_COUNT = 3;
inline constexpr std::array<pc::Text, ROPE_FAILURE_COUNT> rope_failure_lines = {{
    {"Chtěl~'s~ použít ~lano~ a málem ~ses~ oběsil.\n"_k,
     "You~'d~ meant to use the ~rope~ and nearly ~hanged~ yourself.\n"_k},
    {"Zamával jsi ~lanem~ ve vzduchu - a ptáci se opravdu polekali.\n"_k,
     "You waved the ~rope~ in the air - and the birds really did take fright.\n"_k},
    {"~Prendal~ sis ~lano~ do druhé ruky, ale nic to nepomohlo.\n"_k,
     "You ~moved~ the ~rope~ to your other hand, but that didn't help either.\n"_k},
}};

inline constexpr pc::Text fire_text = {
    "\nZačala ti být zima, a tak ses rozhodl rozdělat si malý ohníček. Škrtl jsi\n"
    "zápalkou a celá ta obrovská hromada dřeva vzplála jako papír. Najednou jsi\n"
    "ucítil pach spálených vlasů. Podíval ses nahoru a nad ohněm jsi uviděl\n"
    "svíjející se postavu - že by to byl ~Mistr Jan Hus~?\n"
    "Zanedlouho bylo zase všechno v pořádku a nikdo se už nesvíjel, jen po\n"
    "ohníčku zbyla hromada žhavého popela.\n"_k,
    "\nYou were getting cold, so you decided to make yourself a little campfire. You\n"
    "struck a match and the whole enormous heap of wood went up like paper. All at\n"
    "once you smelled burning hair. You looked up, and above the fire you saw\n"
    "a writhing figure - could it have been ~Master Jan Hus~?\n"
    "Soon everything was in order again and nobody was writhing any more; all the\n"
    "little fire left behind was a heap of glowing ashes.\n"_k};

inline constexpr pc::Text match_struck_text = {"\nŠkrtl jsi zápalkou, ale nic se nestalo.\n"_k,
                                               "\nYou struck a match, but nothing happened.\n"_k};

inline constexpr pc::Text robbers_smoke_text = {
    "\nLupiči se tě zeptali, jaké je tvoje poslední přání. Abys žil co nejdéle,\n"
    "zapálil sis pomaloučku jednu ~Cíl~ovku a pak jsi krabičku nabídl i lupičům.\n"
    "Ti ochutnali, netrvalo dlouho a už se prali o místo na latríně.\n"
    "Cigarety ~Cíl~ tě ještě nikdy nezklamaly.\n"_k,
    "\nThe robbers asked you what your last wish was. To live as long as you could,\n"
    "you slowly lit yourself a ~Cil~ and then offered the pack to the robbers too.\n"
    "They took a puff, and soon they were fighting over a seat on the latrine.\n"
    "~Cil~ cigarettes have never let you down yet.\n"_k};

inline constexpr pc::Text cigarette_smoked_text = {
    "\n~Puknul~ ~sis~ jednu ~Cíl~ovku a malý pavouk stále lezl po kameni.\n"_k,
    "\nYou ~lit~ ~up~ a ~Cil~, and a little spider kept crawling over the stone.\n"_k};

inline constexpr pc::Text no_matches_text = {
    "\nNenašel jsi u sebe ~zápalky~, tak ses pokusil zapálit ~Cíl~ovku třením\nsuchých dřev - bez výsledku.\n"_k,
    "\nYou found no ~matches~ on you, so you tried to light a ~Cil~ by rubbing two\ndry sticks together - to no effect.\n"_k};

inline constexpr pc::Text crocodile_fed_text = {
    "\nHodil jsi do vody svou poctivě vydělanou svačinu. Krokodýl\n"
    "~Zevidu va zedo 1. dil~ se po ní hned vrhl... a o chvilku později se už\n"
    "opaloval břichem vzhůru.\n"_k,
    "\nYou threw your honestly earned snack into the water. The crocodile\n"
    "~Zevidu va zedo, Part 1~ went straight for it... and a moment later it was\n"
    "sunbathing belly up.\n"_k};

inline constexpr pc::Text snack_eaten_text = {
    "\nS velkým sebezapřením jsi snědl svačinu, kterou sis vysloužil poctivou prací,\n"
    "a zjistil jsi, že ~je lepší nepracovat~.\n"_k,
    "\nWith great self-denial you ate the snack you had earned by honest work,\n"
    "and found out that ~it is better not to work~.\n"_k};

inline constexpr pc::Text out_of_the_swamp_text = {
    "\nZmáčkl jsi tlačítko a dostal jsi takovou ~elektrickou ránu~, že tě to\n"
    "vymrštilo z bažiny až na suchou zem. Obrovský balvan ti naštěstí spadl\n"
    "ze zad, bohužel zrovna na malíček levé nohy, který bude ve 20. století\n"
    "vystaven v muzeu jako ~miniaturní hmyz raných druhohor~.\n"_k,
    "\nYou pressed the button and got such an ~electric shock~ that it flung you\n"
    "out of the swamp onto dry land. That was a weight off your back: the boulder\n"
    "fell, sadly right onto the little toe of your left foot, which in the 20th\n"
    "century will be shown in a museum as a ~tiny insect of the early Mesozoic~.\n"_k};

inline constexpr pc::Text antidote_text = {
    "\nKdyž jsi chtěl zmáčknout tlačítko, píchl ses o kus trčícího měděného drátku\n"
    "pokrytého zelenou měděnkou. Kysličník měďnatý ale působí jako ~Antibzukol~\n"
    "a ~Protižihadlin~ v jednom, a tak jsi zase čilý jako rybička.\n"_k,
    "\nAs you went to press the button, you pricked yourself on a bit of copper wire\n"
    "sticking out, all green with verdigris. But copper oxide works as ~Antibuzzol~\n"
    "and ~Stingofix~ in one, so you are as fresh as a daisy again.\n"_k};

inline constexpr pc::Text crocodile_poisoned_text = {
    "\nV krokodýlím žaludku bylo poněkud těsno, a když tě jeho šťávy začaly\n"
    "~trávit~, byl jsi z toho ~otrávený~. Ano, čteš dobře: trávit - otrávený.\n"
    "Jeden drátek trčící z tlačítka jsi připojil na tenké střevo, druhý na\n"
    "tlusté střevo a zmáčkl jsi tlačítko...\n"
    "...a krokodýl, teď pro změnu ~otrávený~ z tebe, tě vyvrhl ven.\n"_k,
    "\nIt was rather cramped in the crocodile's stomach, and when its juices began to\n"
    "~digest~ you, you got ~fed up~ with it. Yes, you read that right: digest - fed up.\n"
    "You connected one wire sticking out of the button to the small intestine,\n"
    "the other to the large intestine, and pressed the button...\n"
    "...and the crocodile, now ~fed up~ with you for a change, threw you up.\n"_k};

inline constexpr pc::Text button_shock_text = {
    "\nZmáčkl jsi ~tlačítko~, dostal jsi elektrickou ránu, ale pomoct si musíš sám~!~\n"_k,
    "\nYou pressed the ~button~ and got an electric shock, but you must help yourself~!~\n"_k};

}  // namespace kronobal
