// The longer location descriptions, kept apart from the room table so that it stays readable.
// One literal per screen line, so the source shows the lines as the player sees them.
#pragma once

#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace kronobal {

// The brands are the ones the watch, cigarettes and matches name when examined.
inline constexpr pc::Text arrival_text = {
    "0\n"
    "Ocitl ses v neznámém čase na neznámém místě. Rozhlédl ses kolem sebe,\n"
    "pro jistotu i nad sebe a pod sebe, ale kromě sebe sama, svých hodinek\n"
    "~Větrov~, cigaret ~Cíl~ a zápalek ~Safety mač~ jsi nenašel nic, co by ti\n"
    "připomínalo domov, který jsi tolikrát proklínal ve frontě na banány\n"
    "a kam by ses teď tak rád vrátil."_k,
    "0\n"
    "Ocitl ses v neznámém čase na neznámém místě. Rozhlédl ses kolem sebe,\n"
    "pro jistotu i nad sebe a pod sebe, ale kromě sebe sama, svých hodinek\n"
    "~Větrov~, cigaret ~Cíl~ a zápalek ~Safety mač~ jsi nenašel nic, co by ti\n"
    "připomínalo domov, který jsi tolikrát proklínal ve frontě na banány\n"
    "a kam by ses teď tak rád vrátil."_k};

inline constexpr pc::Text meadow_text = {
    "2\n"
    "Před tebou se otevírá malebná loučka plná kvítí. Po namáhavé cestě strojem\n"
    "času sis na ni lehl, že si trochu odpočineš. Jenže sis nevšiml, že ležíš\n"
    "přímo na luční kobylce. Její kamarádky, dvě včely rudé vzteky, na nic\n"
    "nečekaly a podle zásady oko za oko ti každá vpíchla svou smrtelnou dávku\n"
    "jedu. Plán odpočinku jsi tím splnil na tisíc procent: místo chvilky\n"
    "oddechu tě čeká odpočinek věčný."_k,
    "2\n"
    "Před tebou se otevírá malebná loučka plná kvítí. Po namáhavé cestě strojem\n"
    "času sis na ni lehl, že si trochu odpočineš. Jenže sis nevšiml, že ležíš\n"
    "přímo na luční kobylce. Její kamarádky, dvě včely rudé vzteky, na nic\n"
    "nečekaly a podle zásady oko za oko ti každá vpíchla svou smrtelnou dávku\n"
    "jedu. Plán odpočinku jsi tím splnil na tisíc procent: místo chvilky\n"
    "oddechu tě čeká odpočinek věčný."_k};

inline constexpr pc::Text potato_field_text = {
    "5/1\n"
    "Došel jsi k ~jakémusi~ poli, ze kterého se nakonec vyklubalo pole ~bramborové~.\n"
    "Na svém vlastním ~záhumenku~ se tu ~lopotí~ jakýsi robotník."_k,
    "5/1\n"
    "Došel jsi k ~jakémusi~ poli, ze kterého se nakonec vyklubalo pole ~bramborové~.\n"
    "Na svém vlastním ~záhumenku~ se tu ~lopotí~ jakýsi robotník."_k};

inline constexpr pc::Text inside_crocodile_text = {
    "Vešel jsi krokodýlovi rovnou do tlamy. Mohl sis mu v klidu přepočítat zuby\n"
    "a zkusit, jak silně kouše, ale ven se dostaneš jen tou delší cestou: střevy.\n"_k,
    "Vešel jsi krokodýlovi rovnou do tlamy. Mohl sis mu v klidu přepočítat zuby\n"
    "a zkusit, jak silně kouše, ale ven se dostaneš jen tou delší cestou: střevy.\n"_k};

inline constexpr pc::Text robbers_den_text = {
    "11\n"
    "Dostal ses do spárů bandy zlodějů a loupežníků, kteří se tím zřejmě živí.\n"
    "Teď je dobrá rada drahá, a ty u sebe nemáš ani vindru."_k,
    "11\n"
    "Dostal ses do spárů bandy zlodějů a loupežníků, kteří se tím zřejmě živí.\n"
    "Teď je dobrá rada drahá, a ty u sebe nemáš ani vindru."_k};

inline constexpr pc::Text robbers_smoking_text = {
    "Osm loupežníků sedí na latríně s tvými cigaretami ~Cíl~ v hubě. Škoda, že\n"
    "sis z domova nevzal jinou značku, to by se kouření ujalo už\n"
    "o nějakých 400 let dřív.\n"_k,
    "Osm loupežníků sedí na latríně s tvými cigaretami ~Cíl~ v hubě. Škoda, že\n"
    "sis z domova nevzal jinou značku, to by se kouření ujalo už\n"
    "o nějakých 400 let dřív.\n"_k};

inline constexpr pc::Text gate_text = {
    "12\n"
    "Cesta na východ tu končí u zavřených vrat, zasazených do hradeb vysokých\n"
    "asi deset metrů. Na jihu teče řeka, kterou hlídal krokodýl, a daleko na\n"
    "západě se tyčí nějaký velký strom. Na vratech nevisí žádná cedulka\n"
    "s otvírací dobou, takže tu mají nejspíš zavřeno pořád, jako u nás v Jednotě.\n"_k,
    "12\n"
    "Cesta na východ tu končí u zavřených vrat, zasazených do hradeb vysokých\n"
    "asi deset metrů. Na jihu teče řeka, kterou hlídal krokodýl, a daleko na\n"
    "západě se tyčí nějaký velký strom. Na vratech nevisí žádná cedulka\n"
    "s otvírací dobou, takže tu mají nejspíš zavřeno pořád, jako u nás v Jednotě.\n"_k};

inline constexpr pc::Text fortress_heart_text = {
    "18\n"
    "Stojíš na křižovatce v samém srdci pevnosti. Kam se podíváš, všude jen\n"
    "zdi, zdi a zase zdi, jako na sídlišti. Teprve teď si všímáš, že v severní\n"
    "zdi je jakási branka.\n"_k,
    "18\n"
    "Stojíš na křižovatce v samém srdci pevnosti. Kam se podíváš, všude jen\n"
    "zdi, zdi a zase zdi, jako na sídlišti. Teprve teď si všímáš, že v severní\n"
    "zdi je jakási branka.\n"_k};

// The inscription is the only clue that the end object is meant for this spot.
inline constexpr pc::Text west_wall_text = {
    "19\n"
    "Úzkou uličkou jsi došel k západní části hradeb. Není tu nic zajímavého,\n"
    "až na to, že je to tu celé nějak zajímavé.\n"
    "\n"
    "Když ses podíval blíž, našel jsi stopy jakéhosi tajného východu a kousek\n"
    "od nich sotva čitelný nápis: \"Všechno jednou skončí.\" Zavrtěl jsi hlavou\n"
    "a šel dál svou cestou."_k,
    "19\n"
    "Úzkou uličkou jsi došel k západní části hradeb. Není tu nic zajímavého,\n"
    "až na to, že je to tu celé nějak zajímavé.\n"
    "\n"
    "Když ses podíval blíž, našel jsi stopy jakéhosi tajného východu a kousek\n"
    "od nich sotva čitelný nápis: \"Všechno jednou skončí.\" Zavrtěl jsi hlavou\n"
    "a šel dál svou cestou."_k};

inline constexpr pc::Text rock_top_text = {
    "22\n"
    "S vypětím všech sil ses vyškrábal na vrchol skalky Čumu-Lang-Ma, a to bez\n"
    "kyslíku i bez šerpů. Kocháš se nádherným výhledem: daleko na severu se\n"
    "třpytí řeka, na severozápadě se tyčí obrovský strom a na severovýchodě\n"
    "vidíš bramborové pole. Jenže ta výška tě vyděsila natolik, že se ti\n"
    "podlomila kolena a zřítil ses přímo do bažiny pod skalou. Cestou jsi ze\n"
    "skalní stěny vyrval obrovský balvan, který tě v bažině rozmačkal na placku.\n"
    "Za pár set let tě odtud vykopou a ve dvacátém století tě budou ukazovat\n"
    "v muzeu jako obří hmyz z raných druhohor.\n"
    "Vstupné 2 Kčs, děti a vojáci za polovic.\n"_k,
    "22\n"
    "S vypětím všech sil ses vyškrábal na vrchol skalky Čumu-Lang-Ma, a to bez\n"
    "kyslíku i bez šerpů. Kocháš se nádherným výhledem: daleko na severu se\n"
    "třpytí řeka, na severozápadě se tyčí obrovský strom a na severovýchodě\n"
    "vidíš bramborové pole. Jenže ta výška tě vyděsila natolik, že se ti\n"
    "podlomila kolena a zřítil ses přímo do bažiny pod skalou. Cestou jsi ze\n"
    "skalní stěny vyrval obrovský balvan, který tě v bažině rozmačkal na placku.\n"
    "Za pár set let tě odtud vykopou a ve dvacátém století tě budou ukazovat\n"
    "v muzeu jako obří hmyz z raných druhohor.\n"
    "Vstupné 2 Kčs, děti a vojáci za polovic.\n"_k};

}  // namespace kronobal
