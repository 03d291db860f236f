// The texts that frame the game: the title screen's three flying lines, the story's
// opening and close, and the credits. One literal per screen line, as the player sees it.
#pragma once

#include <array>

#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace kronobal {

// The flying lines print every byte raw, so they carry no highlight marks. A line of up to
// 35 characters flies in 40 columns, a longer one in 80.
// The game's name, the same in every edition.
inline constexpr const char* title_text = "Kronobal"_k;
inline constexpr pc::Text subtitle_text = {"Tak trochu poblázněná textová hra z Česka."_k,
                                           "A slightly crazy text game out of Czechia."_k};
inline constexpr pc::Text maker_notice = {"(C) Rýčsoft, všechna práva vykopána"_k,
                                          "(C) Spadesoft, all rights excavated"_k};

// Rolls up from the bottom line under the title; the turn loop's first key ends it. The
// watch, the cigarettes and the matches are the ones the hero finds where he lands, and
// the square thing that falls out is what the treasure gives back.
inline constexpr pc::Text intro_text = {
    "Po letech bádání, pokusů a hlavně omylů se ti konečně podařilo sestrojit\n"
    "~stroj času~. Základem se staly tvoje hodinky ~Větrov~, ke kterým jsi přidal\n"
    "pár drátů, dvě kola od kočárku, starou ždímačku a kus izolepy. Stroj dostal\n"
    "jméno po hodinkách a stejně jako ony jde, jen když fouká.\n"
    "Na cestu sis přibalil gumové ~Spectrum~ s displejem z hodinek ~Poljot~\n"
    "a dynamem ~Megmet~, cigarety ~Cíl~ a zápalky ~Safety mač~, protože kdo ví,\n"
    "jestli už v minulosti vynalezli trafiku. Na ciferníku jsi nastavil datum\n"
    "tak dávné, že se do okénka sotva vešlo, a čekal jsi na pořádný vítr.\n"
    "Zafoukalo až po dvou týdnech. Stroj se roztočil a ty ses propadl do tmy.\n"
    "Jízda trvala chvilku, nebo taky věčnost - kdo to má poznat, když se ti\n"
    "z té ždímačky točila hlava. Najednou sebou ~Větrov~ škubl, rozklepal se\n"
    "jako ~Trabant~ na kočičích hlavách a cosi hranatého z něj vypadlo.\n"
    "Chvíli bylo slyšet, jak to poskakuje po staletích...\n"
    "...pak se ozvala strašlivá ~RÁNA~...\n"
    "...a pak jen ticho. Ze stroje zbyly jen hodinky.\n"_k,
    "After years of trial and mostly error you finally managed to\n"
    "build a ~time machine~. Its heart is your ~Vetrov~ watch, to which you added\n"
    "a few wires, two pram wheels, an old wringer and some sticky tape. The\n"
    "machine took the watch's windy name and, like it, only goes in a wind.\n"
    "For the trip you packed a rubber-keyed ~Spectrum~ with a ~Poljot~ display,\n"
    "a ~Megmet~ dynamo, ~Cil~ cigarettes and ~Safety Metch~ matches, for who knows\n"
    "if the past had tobacconists yet. On the dial you set a date so long ago\n"
    "that it barely fit in the window, and waited for a proper wind.\n"
    "It blew two weeks later. The machine spun and you fell into the dark.\n"
    "The ride took a moment, or an eternity - who can tell, when that\n"
    "wringer sets your head spinning? Suddenly the ~Vetrov~ jerked, shook\n"
    "like a ~Trabant~ on cobblestones, and something square fell out.\n"
    "For a while you heard it bouncing down the centuries...\n"
    "...then came a terrible ~CRASH~...\n"
    "...and then silence. Of the machine, only the watch was left.\n"_k};

// Follows the treasure, on a cleared screen; the credits start after one key.
inline constexpr pc::Text winning_text = {
    "\n"
    "Medailonek zapadl do stroje přesně tam, odkud kdysi vypadl, a ~Větrov~ se\n"
    "spokojeně otřásl. Na ciferníku jsi nastavil dnešní datum, tedy aspoň to,\n"
    "které sis pamatoval jako dnešní, a sedl sis, že počkáš na vítr. Tentokrát\n"
    "stačily tři dny, protože ve středověku zřejmě táhne ze všech stran.\n"
    "Pak to přišlo: stroj zakašlal, zaskřípal, zahoukal jako parník na Vltavě\n"
    "a s rachotem, jaký neslyšeli ani v kovárně JZD, vyrazil - dopředu, nebo\n"
    "dozadu, kdo ví, hlavně že domů. Kolem tebe se míhala staletí: rytíři,\n"
    "husité, ~Rakousko-Uhersko~, první republika, fronty na banány...\n"
    "a pak najednou tma a ticho.\n"
    "Probudil ses ve svém pokoji na sídlišti, s hlavou jako škopek a s pusou\n"
    "jako po dvaceti ~Cíl~ovkách. Stroj času nikde, jen na nočním stolku ležely\n"
    "tvoje hodinky ~Větrov~ a stály, protože doma zrovna nefoukalo. V kapse jsi\n"
    "nahmatal zmačkanou účtenku z hospody ~U Zlatého klíče~: 38 piv, 12 rumů,\n"
    "1 ~utopenec~. Tak kam až tě ten stroj času vlastně dovezl? Do středověku,\n"
    "nebo jen do hospody za rohem?\n"
    "\n"
    "Odpověď na tuto otázku i na mnohé další se dozvíš v pokračování\n"
    "~Kronobal II~, které vyjde, až zase pořádně zafouká."_k,
    "\n"
    "The locket slid into the machine where it had once fallen out, and\n"
    "the ~Vetrov~ gave a contented shudder. On the dial you set today's date, or\n"
    "at least the one you remembered as today's, and sat down to wait for wind.\n"
    "Three days did it this time: in the Middle Ages it blows from every side.\n"
    "Then it came: the machine coughed, creaked, hooted like a Vltava steamer\n"
    "and, with a racket unheard of even in the state farm's smithy, set off -\n"
    "forward or back, who knows, as long as it was home. Centuries flashed by:\n"
    "knights, Hussites, ~Austria-Hungary~, the First Republic, banana queues...\n"
    "and then suddenly darkness and silence.\n"
    "You woke in your flat on the housing estate, with a head like a drum and\n"
    "a mouth like twenty ~Cil~ butts. No time machine; only your ~Vetrov~ watch lay\n"
    "by the bed, stopped: at home there was no wind. In your\n"
    "pocket was a crumpled bill from the ~Golden Key~ pub: 38 beers, 12 rums,\n"
    "1 ~pickled sausage~. So how far did that machine really take you?\n"
    "To the Middle Ages, or to the pub round the corner?\n"
    "\n"
    "This and much more you will learn in the sequel,\n"
    "~Kronobal II~, out as soon as there is a proper wind again."_k};

// 26 flying lines, each after the title line, and the null entry that ends the cycle.
// Exactly three are long enough to fly in 80 columns.
inline constexpr std::array<pc::Text, 27> credit_lines = {{
    {"Zvláštní poděkování patří:"_k, "Special thanks go to:"_k},
    {"Výčepnímu U Zlatého klíče za sekeru"_k, "The Golden Key barman, for the tab"_k},
    {"Hostinské U Krokodýla za utopence"_k, "The Crocodile, for pickled sausages"_k},
    {"Personálu Na Rychtě za pivo po zavíračce"_k, "The staff of the Rychta, for beer after hours"_k},
    {"Vrchnímu z nádražky za čaj s rumem"_k, "The station pub, for tea with rum"_k},
    {"Šenkýřce U Lva za trpělivost"_k, "The Lion's barmaid, for patience"_k},
    {"Výrobcům tuzemáku za tekuté nápady"_k, "Makers of tuzemak, for liquid ideas"_k},
    {"Palírnám za borovičku a slivovici"_k, "Distillers, for gin and slivovitz"_k},
    {"Výrobcům cigaret Cíl za kašel"_k, "The makers of Cil, for the cough"_k},
    {"Kamarádovi za půjčené Spectrum"_k, "A friend, for lending us a Spectrum"_k},
    {"Kamarádům za krabici disket"_k, "Friends, for a box of floppy disks"_k},
    {"Našemu psovi za sežrané diskety"_k, "Our dog, for eating the floppies"_k},
    {"Kamarádce za svačiny s podrážkou"_k, "A girlfriend, for shoe-sole snacks"_k},
    {"Motorce Jawa za to, že občas jela"_k, "The Jawa, for running now and then"_k},
    {"Angličanům za slovíčko mač"_k, "The English, for the word metch"_k},
    {"Čechům za to, že mají Z místo Y"_k, "The Czechs, for swapping Y and Z"_k},
    {"Autorovi fontu za háčky a čárky"_k, "The font's maker, for the accents"_k},
    {"Vedení státního statku za brambory"_k, "The state farm, for the potatoes"_k},
    {"Vedení Sběrných surovin za součástky"_k, "The salvage yard, for the spare parts"_k},
    {"A v neposlední řadě děkujeme:"_k, "And last but not least, thanks to:"_k},
    {"Vynálezci kola za kolo od kočárku"_k, "The wheel's inventor, for the pram"_k},
    {"Vynálezci žárovky za dlouhé noci"_k, "The light bulb, for the long nights"_k},
    {"Vynálezci izolepy za to, že to celé drží"_k, "Sticky tape, for holding it all together"_k},
    {"Vinaři z jižní Moravy za burčák"_k, "Moravian vintners, for young wine"_k},
    {"Přátelům, kteří nám drželi palce"_k, "All who kept their fingers crossed"_k},
    {"Hráčům, kteří to dohráli až sem"_k, "The players who made it this far"_k},
    pc::Text{},
}};

}  // namespace kronobal
