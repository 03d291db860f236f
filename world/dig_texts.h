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
    "\nChopil ses lopaty a zryl jsi robotníkovi celé pole od severu k jihu a od\n"
    "východu k západu. Robotník ti chvíli přihlížel a pak dostal strach, že mu\n"
    "kvůli tobě zvednou ~normy~. Aby ses už proboha zastavil, daroval ti to\n"
    "nejcennější, co měl - svou ~svačinu~.\n"_k};

inline constexpr pc::Text worker_struck_text = {
    "\nV naději na další odměnu jsi začal pole rýt znovu. Robotník se tě snažil\n"
    "zastavit, ale schytal to ~lopatou~ přes hlavu. Přitom mu z kapsy vypadl\n"
    "~počítač~ - a hle, byl to ten tvůj, který jsi ztratil, když jsi přistával\n"
    "se svým strojem času. Tak ~takhle~ se tady krade!\n"_k,
    "\nV naději na další odměnu jsi začal pole rýt znovu. Robotník se tě snažil\n"
    "zastavit, ale schytal to ~lopatou~ přes hlavu. Přitom mu z kapsy vypadl\n"
    "~počítač~ - a hle, byl to ten tvůj, který jsi ztratil, když jsi přistával\n"
    "se svým strojem času. Tak ~takhle~ se tady krade!\n"_k};

inline constexpr pc::Text half_heads_text = {
    "\nPokusil ses za pomoci lopaty slepit robotníkovi z jeho dvou ~půlhlav~ jednu\n"
    "celou hlavu, ale na tohle je lopata zřejmě ~krátká~.\n"_k,
    "\nPokusil ses za pomoci lopaty slepit robotníkovi z jeho dvou ~půlhlav~ jednu\n"
    "celou hlavu, ale na tohle je lopata zřejmě ~krátká~.\n"_k};

inline constexpr pc::Text rope_dug_text = {
    "\nPo asi ~2h~ úmorné práce jsi narazil na cosi, co vypadalo jako kus\nstarého ~lana~.\n"_k,
    "\nPo asi ~2h~ úmorné práce jsi narazil na cosi, co vypadalo jako kus\nstarého ~lana~.\n"_k};

inline constexpr pc::Text crocodile_dig_text = {
    "\nZa vydatné pomoci lopaty, se ti ~málem~ podařilo zabít krokodýla\n~Zevidu va zedo 1. dil~.\n"_k,
    "\nZa vydatné pomoci lopaty, se ti ~málem~ podařilo zabít krokodýla\n~Zevidu va zedo 1. dil~.\n"_k};

inline constexpr pc::Text iron_key_dug_text = {
    "\nPo několika prudkých ~kopancech~ jsi vyhrabal starý rezavý ~klíč~.\n"_k,
    "\nPo několika prudkých ~kopancech~ jsi vyhrabal starý rezavý ~klíč~.\n"_k};

// Room 10 after the key and room 17 after the chest say the same.
inline constexpr pc::Text nothing_dug_text = {"\nVelice rád pracuješ s lopatou, ale tentokrát jsi nevyhrabal nic.\n"_k,
                                              "\nVelice rád pracuješ s lopatou, ale tentokrát jsi nevyhrabal nic.\n"_k};

inline constexpr pc::Text chest_dug_text = {
    "\nPo celodenní práci jsi narazil na víko nějaké bedny.\n\n"
    "Po dalším dni práce se ti podařilo bednu vykopat celou.\n"_k,
    "\nPo celodenní práci jsi narazil na víko nějaké bedny.\n\n"
    "Po dalším dni práce se ti podařilo bednu vykopat celou.\n"_k};

inline constexpr pc::Text robbers_dig_text = {
    "\nNěkolik lupičů jsi za pomoci své milované lopaty ~sejmul~,\nale co je moc, to je ješte víc.\n"_k,
    "\nNěkolik lupičů jsi za pomoci své milované lopaty ~sejmul~,\nale co je moc, to je ješte víc.\n"_k};

inline constexpr pc::Text button_dug_text = {
    "\nPo několikadenních výkopových pracech jsi vykopal jakési ~tlačítko~.\n"_k,
    "\nPo několikadenních výkopových pracech jsi vykopal jakési ~tlačítko~.\n"_k};

inline constexpr int DIG_FAILURE_COUNT = 5;
inline constexpr std::array<pc::Text, DIG_FAILURE_COUNT> dig_failure_lines = {{
    {"\nMáš smůlu ~soudruhu~, ani tentokrát jsi nevykopal vůbec nic.\n"_k,
     "\nMáš smůlu ~soudruhu~, ani tentokrát jsi nevykopal vůbec nic.\n"_k},
    {"\nDřel jsi jako sám ~Alexej Stachanov~, ale zase jsi nevykopal vůbec nic.\n"
     "Být doma ve svém čase, dostal bys za to aspoň medaili ~Za zásluhy o výkop~.\n"_k,
     "\nDřel jsi jako sám ~Alexej Stachanov~, ale zase jsi nevykopal vůbec nic.\n"
     "Být doma ve svém čase, dostal bys za to aspoň medaili ~Za zásluhy o výkop~.\n"_k},
    {"\nKopal jsi kopal, až ~sis~ ukopnul pravý palec na levé noze.\n"_k,
     "\nKopal jsi kopal, až ~sis~ ukopnul pravý palec na levé noze.\n"_k},
    {"\nKop sem, kop tam, už je ti to všechno jedno, kop sem kop tam\n~prokopeš se k nám~!\n"_k,
     "\nKop sem, kop tam, už je ti to všechno jedno, kop sem kop tam\n~prokopeš se k nám~!\n"_k},
    {"\nKopeš, jako by tu byl poklad. ~Matka z Erbenova Pokladu~ by na tebe byla pyšná.\n"_k,
     "\nKopeš, jako by tu byl poklad. ~Matka z Erbenova Pokladu~ by na tebe byla pyšná.\n"_k},
}};

}  // namespace kronobal
