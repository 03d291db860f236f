#include "world/objects.h"

#include "pc/kamenicky.h"

namespace kronobal {

const std::array<pc::Text, OBJECT_COUNT> object_names = {{
    {"Nic"_k, "Nic"_k},
    {"Lopata"_k, "Lopata"_k},
    {"Au ~Klíč~"_k, "Au ~Klíč~"_k},
    {"Ag ~Klíč~"_k, "Ag ~Klíč~"_k},
    {"Fe ~Klíč~"_k, "Fe ~Klíč~"_k},
    {"Lano"_k, "Lano"_k},
    {"Cigarety"_k, "Cigarety"_k},
    {"Zápalky"_k, "Zápalky"_k},
    {"Hodinky"_k, "Hodinky"_k},
    {"Počítač"_k, "Počítač"_k},
    {"Svačina"_k, "Svačina"_k},
    {"Tlačítko"_k, "Tlačítko"_k},
    {"Konec"_k, "Konec"_k},
}};

namespace {

constexpr std::array<pc::Text, OBJECT_COUNT> make_object_descriptions() {
    std::array<pc::Text, OBJECT_COUNT> t{};
    t[NOTHING] = {"Obyčejné ~nic~ - vypadá to jako ~nic~.\n"_k, "Obyčejné ~nic~ - vypadá to jako ~nic~.\n"_k};
    t[SHOVEL] = {
        "Plechová plácačka na dřevěném ~štílu~ s nepřeberným množstvím použití. Můžeš\n"
        "s ní přehazovat hmotu pevného skupenství (hlínu, sníh, tchyni), anebo s ní\n"
        "v plné rychlosti na kole značky ~Favorit~ sejmout protivníka. Další použití\n"
        "dle libosti, fantazie a zdravotního pojištění uživatele.\n"_k,
        "Plechová plácačka na dřevěném ~štílu~ s nepřeberným množstvím použití. Můžeš\n"
        "s ní přehazovat hmotu pevného skupenství (hlínu, sníh, tchyni), anebo s ní\n"
        "v plné rychlosti na kole značky ~Favorit~ sejmout protivníka. Další použití\n"
        "dle libosti, fantazie a zdravotního pojištění uživatele.\n"_k};
    t[GOLD_KEY] = {
        "Kus zubatého a navíc ~zlatého flahajzu~. Dá se použít třeba k odemknutí\n"
        "dveří a někdy třeba ne.\n"_k,
        "Kus zubatého a navíc ~zlatého flahajzu~. Dá se použít třeba k odemknutí\n"
        "dveří a někdy třeba ne.\n"_k};
    t[SILVER_KEY] = {"Kus zubatého ~stříbrného flahajzu~. Dá se použít třeba k odemknutí dveří.\n"_k,
                     "Kus zubatého ~stříbrného flahajzu~. Dá se použít třeba k odemknutí dveří.\n"_k};
    t[IRON_KEY] = {
        "Kus zubatého a ~namíň~ železného ~flahajzu~. Dá se použít třeba k odemknutí\n"
        "dveří a někdy třeba ne.\n"_k,
        "Kus zubatého a ~namíň~ železného ~flahajzu~. Dá se použít třeba k odemknutí\n"
        "dveří a někdy třeba ne.\n"_k};
    t[ROPE] = {"Kus starého ~s~plesnivého provazu se ~2ma~ (čti dvěma, ne dvama) konci.\n"_k,
               "Kus starého ~s~plesnivého provazu se ~2ma~ (čti dvěma, ne dvama) konci.\n"_k};
    t[CIGARETTES] = {"Obyčejné cigarety značky ~Cíl~ bez filtru a s varováním ~Kouření škodí zdraví~.\n"_k,
                     "Obyčejné cigarety značky ~Cíl~ bez filtru a s varováním ~Kouření škodí zdraví~.\n"_k};
    t[MATCHES] = {"Malá krabička s nápisem ~Safety mač~.\n"_k, "Malá krabička s nápisem ~Safety mač~.\n"_k};
    t[WATCH] = {"To jsou přece tvoje hodinky ~Větrov~, jenže teď zrovna žadný vítr není.\n"_k,
                "To jsou přece tvoje hodinky ~Větrov~, jenže teď zrovna žadný vítr není.\n"_k};
    t[COMPUTER] = {
        "Staré dobré gumové ~Spectrum~ s LCD displejem s hodinek ~Poljot~\n"
        "a s dynamem značky ~Megmet 1000V~.\n"_k,
        "Staré dobré gumové ~Spectrum~ s LCD displejem s hodinek ~Poljot~\n"
        "a s dynamem značky ~Megmet 1000V~.\n"_k};
    t[SNACK] = {
        "Chleba - máslo - ~podrážka~ - chleba. Tato čtyřkombinace je vhodná ke\n"
        "všemu - i k jídlu, to však jenom jednou.\n"_k,
        "Chleba - máslo - ~podrážka~ - chleba. Tato čtyřkombinace je vhodná ke\n"
        "všemu - i k jídlu, to však jenom jednou.\n"_k};
    // The warning blinks: every letter of the word for danger swaps the colours, and the
    // mark after its last letter puts the normal ones back for the rest of the line.
    t[BUTTON] = {
        "Malý červený ~čudlík~ s nápisem ~ZMÁČKNI = VYP, VYTÁHNI = ZAP~. Pod ním drobným\n"
        "písmem stojí: V případě ~n~e~b~e~z~p~e~č~í~ zmáčkni, i když nevíš, co vypneš.\n"_k,
        "Malý červený ~čudlík~ s nápisem ~ZMÁČKNI = VYP, VYTÁHNI = ZAP~. Pod ním drobným\n"
        "písmem stojí: V případě ~n~e~b~e~z~p~e~č~í~ zmáčkni, i když nevíš, co vypneš.\n"_k};
    t[THE_END] = {"Je to obyčejný konec ~Kronobal~.\n"_k, "Je to obyčejný konec ~Kronobal~.\n"_k};
    return t;
}

}  // namespace

constinit const std::array<pc::Text, OBJECT_COUNT> object_descriptions = make_object_descriptions();

}  // namespace kronobal
