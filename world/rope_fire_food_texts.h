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
    "\nHázel jsi lano do vzduchu, zas a znovu a pořád marně, až zhruba přesně na\n"
    "~23.~ pokus zůstalo lano viset na větvi asi ~2 metry~ nad zemí.\n"_k};

// They begin without a line break: they follow the use command's line directly.
inline constexpr int ROPE_FAILURE_COUNT = 3;
inline constexpr std::array<pc::Text, ROPE_FAILURE_COUNT> rope_failure_lines = {{
    {"Chtěl~'s~ použít ~lano~ a málem ~ses~ oběsil.\n"_k, "Chtěl~'s~ použít ~lano~ a málem ~ses~ oběsil.\n"_k},
    {"Zamával jsi ~lanem~ ve vzduchu - a ptáci se opravdu polekali.\n"_k,
     "Zamával jsi ~lanem~ ve vzduchu - a ptáci se opravdu polekali.\n"_k},
    {"~Prendal~ sis ~lano~ do druhé ruky, ale nic to nepomohlo.\n"_k,
     "~Prendal~ sis ~lano~ do druhé ruky, ale nic to nepomohlo.\n"_k},
}};

inline constexpr pc::Text fire_text = {
    "\nZačala ti být zima, a tak ses rozhodl rozdělat si malý ohníček. Škrtl jsi\n"
    "zápalkou a celá ta obrovská hromada dřeva vzplála jako papír. Najednou jsi\n"
    "ucítil pach spálených vlasů. Podíval ses nahoru a nad ohněm jsi uviděl\n"
    "svíjející se postavu - že by to byl ~Mistr Jan Hus~?\n"
    "Zanedlouho bylo zase všechno v pořádku a nikdo se už nesvíjel, jen po\n"
    "ohníčku zbyla hromada žhavého popela.\n"_k,
    "\nZačala ti být zima, a tak ses rozhodl rozdělat si malý ohníček. Škrtl jsi\n"
    "zápalkou a celá ta obrovská hromada dřeva vzplála jako papír. Najednou jsi\n"
    "ucítil pach spálených vlasů. Podíval ses nahoru a nad ohněm jsi uviděl\n"
    "svíjející se postavu - že by to byl ~Mistr Jan Hus~?\n"
    "Zanedlouho bylo zase všechno v pořádku a nikdo se už nesvíjel, jen po\n"
    "ohníčku zbyla hromada žhavého popela.\n"_k};

inline constexpr pc::Text match_struck_text = {"\nŠkrtl jsi zápalkou, ale nic se nestalo.\n"_k,
                                               "\nŠkrtl jsi zápalkou, ale nic se nestalo.\n"_k};

inline constexpr pc::Text robbers_smoke_text = {
    "\nLupiči se tě zeptali, jaké je tvoje poslední přání. Abys žil co nejdéle,\n"
    "zapálil sis pomaloučku jednu ~Cíl~ovku a pak jsi krabičku nabídl i lupičům.\n"
    "Ti ochutnali, netrvalo dlouho a už se prali o místo na latríně.\n"
    "Cigarety ~Cíl~ tě ještě nikdy nezklamaly.\n"_k,
    "\nLupiči se tě zeptali, jaké je tvoje poslední přání. Abys žil co nejdéle,\n"
    "zapálil sis pomaloučku jednu ~Cíl~ovku a pak jsi krabičku nabídl i lupičům.\n"
    "Ti ochutnali, netrvalo dlouho a už se prali o místo na latríně.\n"
    "Cigarety ~Cíl~ tě ještě nikdy nezklamaly.\n"_k};

inline constexpr pc::Text cigarette_smoked_text = {
    "\n~Puknul~ ~sis~ jednu ~Cíl~ovku a malý pavouk stále lezl po kameni.\n"_k,
    "\n~Puknul~ ~sis~ jednu ~Cíl~ovku a malý pavouk stále lezl po kameni.\n"_k};

inline constexpr pc::Text no_matches_text = {
    "\nNenašel jsi u sebe ~zápalky~, tak ses pokusil zapálit ~Cíl~ovku třením\nsuchých dřev - bez výsledku.\n"_k,
    "\nNenašel jsi u sebe ~zápalky~, tak ses pokusil zapálit ~Cíl~ovku třením\nsuchých dřev - bez výsledku.\n"_k};

inline constexpr pc::Text crocodile_fed_text = {
    "\nHodil jsi do vody svou poctivě vydělanou svačinu. Krokodýl\n"
    "~Zevidu va zedo 1. dil~ se po ní hned vrhl... a o chvilku později se už\n"
    "opaloval břichem vzhůru.\n"_k,
    "\nHodil jsi do vody svou poctivě vydělanou svačinu. Krokodýl\n"
    "~Zevidu va zedo 1. dil~ se po ní hned vrhl... a o chvilku později se už\n"
    "opaloval břichem vzhůru.\n"_k};

inline constexpr pc::Text snack_eaten_text = {
    "\nS velkým sebezapřením jsi snědl svačinu, kterou sis vysloužil poctivou prací,\n"
    "a zjistil jsi, že ~je lepší nepracovat~.\n"_k,
    "\nS velkým sebezapřením jsi snědl svačinu, kterou sis vysloužil poctivou prací,\n"
    "a zjistil jsi, že ~je lepší nepracovat~.\n"_k};

inline constexpr pc::Text out_of_the_swamp_text = {
    "\nZmáčkl jsi tlačítko a dostal jsi takovou ~elektrickou ránu~, že tě to\n"
    "vymrštilo z bažiny až na suchou zem. Obrovský balvan ti naštěstí spadl\n"
    "ze zad, bohužel zrovna na malíček levé nohy, který bude ve 20. století\n"
    "vystaven v muzeu jako ~miniaturní hmyz raných druhohor~.\n"_k,
    "\nZmáčkl jsi tlačítko a dostal jsi takovou ~elektrickou ránu~, že tě to\n"
    "vymrštilo z bažiny až na suchou zem. Obrovský balvan ti naštěstí spadl\n"
    "ze zad, bohužel zrovna na malíček levé nohy, který bude ve 20. století\n"
    "vystaven v muzeu jako ~miniaturní hmyz raných druhohor~.\n"_k};

inline constexpr pc::Text antidote_text = {
    "\nKdyž jsi chtěl zmáčknout tlačítko, píchl ses o kus trčícího měděného drátku\n"
    "pokrytého zelenou měděnkou. Kysličník měďnatý ale působí jako ~Antibzukol~\n"
    "a ~Protižihadlin~ v jednom, a tak jsi zase čilý jako rybička.\n"_k,
    "\nKdyž jsi chtěl zmáčknout tlačítko, píchl ses o kus trčícího měděného drátku\n"
    "pokrytého zelenou měděnkou. Kysličník měďnatý ale působí jako ~Antibzukol~\n"
    "a ~Protižihadlin~ v jednom, a tak jsi zase čilý jako rybička.\n"_k};

inline constexpr pc::Text crocodile_poisoned_text = {
    "\nV krokodýlím žaludku bylo poněkud těsno, a když tě jeho šťávy začaly\n"
    "~trávit~, byl jsi z toho ~otrávený~. Ano, čteš dobře: trávit - otrávený.\n"
    "Jeden drátek trčící z tlačítka jsi připojil na tenké střevo, druhý na\n"
    "tlusté střevo a zmáčkl jsi tlačítko...\n"
    "...a krokodýl, teď pro změnu ~otrávený~ z tebe, tě vyvrhl ven.\n"_k,
    "\nV krokodýlím žaludku bylo poněkud těsno, a když tě jeho šťávy začaly\n"
    "~trávit~, byl jsi z toho ~otrávený~. Ano, čteš dobře: trávit - otrávený.\n"
    "Jeden drátek trčící z tlačítka jsi připojil na tenké střevo, druhý na\n"
    "tlusté střevo a zmáčkl jsi tlačítko...\n"
    "...a krokodýl, teď pro změnu ~otrávený~ z tebe, tě vyvrhl ven.\n"_k};

inline constexpr pc::Text button_shock_text = {
    "\nZmáčkl jsi ~tlačítko~, dostal jsi elektrickou ránu, ale pomoct si musíš sám~!~\n"_k,
    "\nZmáčkl jsi ~tlačítko~, dostal jsi elektrickou ránu, ale pomoct si musíš sám~!~\n"_k};

}  // namespace kronobal
