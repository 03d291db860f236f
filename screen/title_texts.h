// The texts that frame the game: the title screen's three flying lines, the story's
// opening and close, and the credits. One literal per screen line, as the player sees it.
#pragma once

#include <array>

#include "pc/edition.h"
#include "pc/kamenicky.h"

namespace kronobal {

// The flying lines print every byte raw, so they carry no highlight marks. A line of up to
// 35 characters flies in 40 columns, a longer one in 80.
inline constexpr pc::Text title_text = {"Kronobal"_k, "Kronobal"_k};
inline constexpr pc::Text subtitle_text = {"Tak trochu poblázněná textová hra z Česka."_k,
                                           "Tak trochu poblázněná textová hra z Česka."_k};
inline constexpr pc::Text maker_notice = {"(C) Rýčsoft, všechna práva vykopána"_k,
                                          "(C) Rýčsoft, všechna práva vykopána"_k};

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
    "...a pak jen ticho. Ze stroje zbyly jen hodinky.\n"_k};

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
    "~Kronobal II~, které vyjde, až zase pořádně zafouká."_k};

// 26 flying lines, each after the title line, and the null entry that ends the cycle.
// Exactly three are long enough to fly in 80 columns.
inline constexpr std::array<pc::Text, 27> credit_lines = {{
    {"Zvláštní poděkování patří:"_k, "Zvláštní poděkování patří:"_k},
    {"Výčepnímu U Zlatého klíče za sekeru"_k, "Výčepnímu U Zlatého klíče za sekeru"_k},
    {"Hostinské U Krokodýla za utopence"_k, "Hostinské U Krokodýla za utopence"_k},
    {"Personálu Na Rychtě za pivo po zavíračce"_k, "Personálu Na Rychtě za pivo po zavíračce"_k},
    {"Vrchnímu z nádražky za čaj s rumem"_k, "Vrchnímu z nádražky za čaj s rumem"_k},
    {"Šenkýřce U Lva za trpělivost"_k, "Šenkýřce U Lva za trpělivost"_k},
    {"Výrobcům tuzemáku za tekuté nápady"_k, "Výrobcům tuzemáku za tekuté nápady"_k},
    {"Palírnám za borovičku a slivovici"_k, "Palírnám za borovičku a slivovici"_k},
    {"Výrobcům cigaret Cíl za kašel"_k, "Výrobcům cigaret Cíl za kašel"_k},
    {"Kamarádovi za půjčené Spectrum"_k, "Kamarádovi za půjčené Spectrum"_k},
    {"Kamarádům za krabici disket"_k, "Kamarádům za krabici disket"_k},
    {"Našemu psovi za sežrané diskety"_k, "Našemu psovi za sežrané diskety"_k},
    {"Kamarádce za svačiny s podrážkou"_k, "Kamarádce za svačiny s podrážkou"_k},
    {"Motorce Jawa za to, že občas jela"_k, "Motorce Jawa za to, že občas jela"_k},
    {"Angličanům za slovíčko mač"_k, "Angličanům za slovíčko mač"_k},
    {"Čechům za to, že mají Z místo Y"_k, "Čechům za to, že mají Z místo Y"_k},
    {"Autorovi fontu za háčky a čárky"_k, "Autorovi fontu za háčky a čárky"_k},
    {"Vedení státního statku za brambory"_k, "Vedení státního statku za brambory"_k},
    {"Vedení Sběrných surovin za součástky"_k, "Vedení Sběrných surovin za součástky"_k},
    {"A v neposlední řadě děkujeme:"_k, "A v neposlední řadě děkujeme:"_k},
    {"Vynálezci kola za kolo od kočárku"_k, "Vynálezci kola za kolo od kočárku"_k},
    {"Vynálezci žárovky za dlouhé noci"_k, "Vynálezci žárovky za dlouhé noci"_k},
    {"Vynálezci izolepy za to, že to celé drží"_k, "Vynálezci izolepy za to, že to celé drží"_k},
    {"Vinaři z jižní Moravy za burčák"_k, "Vinaři z jižní Moravy za burčák"_k},
    {"Přátelům, kteří nám drželi palce"_k, "Přátelům, kteří nám drželi palce"_k},
    {"Hráčům, kteří to dohráli až sem"_k, "Hráčům, kteří to dohráli až sem"_k},
    pc::Text{},
}};

}  // namespace kronobal
