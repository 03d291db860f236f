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
    "You found yourself in an unknown time, in an unknown place. You looked around,\n"
    "and to be safe above and below you too, but apart from yourself, your\n"
    "~Vetrov~ watch, your ~Cil~ cigarettes and your ~Safety Metch~ matches you found\n"
    "nothing to remind you of home, the home you cursed so often in the queue for\n"
    "bananas and would now so gladly go back to."_k};

inline constexpr pc::Text meadow_text = {
    "2\n"
    "Před tebou se otevírá malebná loučka plná kvítí. Po namáhavé cestě strojem\n"
    "času sis na ni lehl, že si trochu odpočineš. Jenže sis nevšiml, že ležíš\n"
    "přímo na luční kobylce. Její kamarádky, dvě včely rudé vzteky, na nic\n"
    "nečekaly a podle zásady oko za oko ti každá vpíchla svou smrtelnou dávku\n"
    "jedu. Plán odpočinku jsi tím splnil na tisíc procent: místo chvilky\n"
    "oddechu tě čeká odpočinek věčný."_k,
    "2\n"
    "Before you lies a picturesque little meadow full of flowers. After the long\n"
    "ride in the time machine you lay down in it for a little rest. Only you\n"
    "failed to notice that you were lying right on a grasshopper. Its friends,\n"
    "two bees red with rage, wasted no time: an eye for an eye, each gave you its\n"
    "lethal dose of venom. You have fulfilled your plan for rest to a thousand\n"
    "percent: instead of a short breather, eternal rest awaits you."_k};

inline constexpr pc::Text potato_field_text = {
    "5/1\n"
    "Došel jsi k ~jakémusi~ poli, ze kterého se nakonec vyklubalo pole ~bramborové~.\n"
    "Na svém vlastním ~záhumenku~ se tu ~lopotí~ jakýsi robotník."_k,
    "5/1\n"
    "You reached ~some sort of~ field, which in the end proved to be a ~potato~ field.\n"
    "On his own ~private plot~ a laborer is ~toiling~ away."_k};

inline constexpr pc::Text inside_crocodile_text = {
    "Vešel jsi krokodýlovi rovnou do tlamy. Mohl sis mu v klidu přepočítat zuby\n"
    "a zkusit, jak silně kouše, ale ven se dostaneš jen tou delší cestou: střevy.\n"_k,
    "You walked straight into the crocodile's jaws. You could count its teeth in\n"
    "peace and test how hard it bites, but the way out is the long one: the gut.\n"_k};

inline constexpr pc::Text robbers_den_text = {
    "11\n"
    "Dostal ses do spárů bandy zlodějů a loupežníků, kteří se tím zřejmě živí.\n"
    "Teď je dobrá rada drahá, a ty u sebe nemáš ani vindru."_k,
    "11\n"
    "You have fallen into the clutches of a gang of robbers, who rob for a living.\n"
    "Good advice comes dear now, and you haven't got a penny on you."_k};

inline constexpr pc::Text robbers_smoking_text = {
    "Osm loupežníků sedí na latríně s tvými cigaretami ~Cíl~ v hubě. Škoda, že\n"
    "sis z domova nevzal jinou značku, to by se kouření ujalo už\n"
    "o nějakých 400 let dřív.\n"_k,
    "Eight robbers sit on the latrine with your ~Cil~ cigarettes in their mouths.\n"
    "A pity you didn't bring another brand from home: smoking would have caught\n"
    "on some 400 years sooner.\n"_k};

inline constexpr pc::Text gate_text = {
    "12\n"
    "Cesta na východ tu končí u zavřených vrat, zasazených do hradeb vysokých\n"
    "asi deset metrů. Na jihu teče řeka, kterou hlídal krokodýl, a daleko na\n"
    "západě se tyčí nějaký velký strom. Na vratech nevisí žádná cedulka\n"
    "s otvírací dobou, takže tu mají nejspíš zavřeno pořád, jako u nás v Jednotě.\n"_k,
    "12\n"
    "The road east ends here at a closed gate set in walls some ten meters\n"
    "high. To the south flows the river the crocodile guarded, and far to the\n"
    "west rises some great tree. No sign with opening hours hangs on the gate,\n"
    "so it is probably shut all the time, like the co-op grocery back home.\n"_k};

inline constexpr pc::Text fortress_heart_text = {
    "18\n"
    "Stojíš na křižovatce v samém srdci pevnosti. Kam se podíváš, všude jen\n"
    "zdi, zdi a zase zdi, jako na sídlišti. Teprve teď si všímáš, že v severní\n"
    "zdi je jakási branka.\n"_k,
    "18\n"
    "You are standing at a crossroads in the very heart of the fortress. Wherever\n"
    "you look, there are walls, walls and more walls, like on a housing estate.\n"
    "Only now do you notice a small gate of some kind in the north wall.\n"_k};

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
    "A narrow alley has brought you to the western part of the walls. There is\n"
    "nothing interesting here, except that the whole place is somehow interesting.\n"
    "\n"
    "When you looked closer, you found traces of some secret exit and, not far\n"
    "from them, a barely legible inscription: \"Everything has its End.\" You\n"
    "shook your head and went on your way."_k};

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
    "Straining every muscle you scrambled up to the top of the rock Gawpu-Lang-Ma,\n"
    "without oxygen or Sherpas at that. You feast your eyes on the view: far to\n"
    "the north the river glitters, to the northwest a huge tree towers and to the\n"
    "northeast you see a potato field. But the height frightened you so much that\n"
    "your knees gave way and you tumbled straight into the swamp below the rock.\n"
    "On the way you tore a huge boulder from the rock face; it squashed you flat.\n"
    "In a few hundred years they will dig you up, and in the twentieth century\n"
    "they will show you in a museum as a giant insect of the early Mesozoic.\n"
    "Admission 2 crowns, children and soldiers half price.\n"_k};

}  // namespace kronobal
