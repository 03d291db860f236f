#include "world/objects.h"

#include "pc/kamenicky.h"

namespace kronobal {

const std::array<pc::Text, OBJECT_COUNT> object_names = {{
    {"Nic"_k, "Nothing"_k},
    {"Lopata"_k, "Shovel"_k},
    {"Au ~Klíč~"_k, "Au ~Key~"_k},
    {"Ag ~Klíč~"_k, "Ag ~Key~"_k},
    {"Fe ~Klíč~"_k, "Fe ~Key~"_k},
    {"Lano"_k, "Rope"_k},
    {"Cigarety"_k, "Cigarettes"_k},
    {"Zápalky"_k, "Matches"_k},
    {"Hodinky"_k, "Watch"_k},
    {"Počítač"_k, "Computer"_k},
    {"Svačina"_k, "Snack"_k},
    {"Tlačítko"_k, "Button"_k},
    {"Konec"_k, "The End"_k},
}};

namespace {

constexpr std::array<pc::Text, OBJECT_COUNT> make_object_descriptions() {
    std::array<pc::Text, OBJECT_COUNT> t{};
    t[NOTHING] = {"Obyčejné ~nic~ - vypadá to jako ~nic~.\n"_k, "An ordinary ~nothing~ - it looks like ~nothing~.\n"_k};
    t[SHOVEL] = {
        "Plechová plácačka na dřevěném ~štílu~ s nepřeberným množstvím použití. Můžeš\n"
        "s ní přehazovat hmotu pevného skupenství (hlínu, sníh, tchyni), anebo s ní\n"
        "v plné rychlosti na kole značky ~Favorit~ sejmout protivníka. Další použití\n"
        "dle libosti, fantazie a zdravotního pojištění uživatele.\n"_k,
        "A tin paddle on a wooden ~shaft~ with countless uses. You can shift matter\n"
        "in the solid state with it (earth, snow, your mother-in-law), or take out an\n"
        "opponent from a ~Favorit~ racing bike at full speed. Further uses as the\n"
        "user's fancy, imagination and health insurance permit.\n"_k};
    t[GOLD_KEY] = {
        "Kus zubatého a navíc ~zlatého flahajzu~. Dá se použít třeba k odemknutí\n"
        "dveří a někdy třeba ne.\n"_k,
        "A piece of toothed and, what is more, ~golden ironmongery~. It can be used,\n"
        "say, to unlock doors, and sometimes, say, not.\n"_k};
    t[SILVER_KEY] = {"Kus zubatého ~stříbrného flahajzu~. Dá se použít třeba k odemknutí dveří.\n"_k,
                     "A piece of toothed ~silver ironmongery~. It can be used, say, to unlock doors.\n"_k};
    t[IRON_KEY] = {
        "Kus zubatého a ~namíň~ železného ~flahajzu~. Dá se použít třeba k odemknutí\n"
        "dveří a někdy třeba ne.\n"_k,
        "A piece of toothed and ~at least~ iron ~ironmongery~. It can be used, say, to\n"
        "unlock doors, and sometimes, say, not.\n"_k};
    t[ROPE] = {"Kus starého ~s~plesnivého provazu se ~2ma~ (čti dvěma, ne dvama) konci.\n"_k,
               "A piece of old ~s~moldering rope with ~2~ ends (read two, not to or too).\n"_k};
    t[CIGARETTES] = {"Obyčejné cigarety značky ~Cíl~ bez filtru a s varováním ~Kouření škodí zdraví~.\n"_k,
                     "Plain ~Cil~ cigarettes, no filter, with the warning ~Smoking damages health~.\n"_k};
    t[MATCHES] = {"Malá krabička s nápisem ~Safety mač~.\n"_k, "A small box that says ~Safety Metch~.\n"_k};
    t[WATCH] = {"To jsou přece tvoje hodinky ~Větrov~, jenže teď zrovna žadný vítr není.\n"_k,
                "Why, it's your ~Vetrov~ watch, named for the wind, but there's no wind just now.\n"_k};
    t[COMPUTER] = {
        "Staré dobré gumové ~Spectrum~ s LCD displejem s hodinek ~Poljot~\n"
        "a s dynamem značky ~Megmet 1000V~.\n"_k,
        "A good old rubber-keyed ~Spectrum~ with the LCD display of a ~Poljot~ watch\n"
        "and a ~Megmet 1000V~ dynamo.\n"_k};
    t[SNACK] = {
        "Chleba - máslo - ~podrážka~ - chleba. Tato čtyřkombinace je vhodná ke\n"
        "všemu - i k jídlu, to však jenom jednou.\n"_k,
        "Bread - butter - ~shoe sole~ - bread. This four-way combination is good for\n"
        "anything - even for eating, though only once.\n"_k};
    // The warning blinks: every letter of the word for danger swaps the colours, and the
    // mark after its last letter puts the normal ones back for the rest of the line.
    t[BUTTON] = {
        "Malý červený ~čudlík~ s nápisem ~ZMÁČKNI = VYP, VYTÁHNI = ZAP~. Pod ním drobným\n"
        "písmem stojí: V případě ~n~e~b~e~z~p~e~č~í~ zmáčkni, i když nevíš, co vypneš.\n"_k,
        "A small red ~knob~ marked ~PRESS = OFF, PULL = ON~. Below it, in small print,\n"
        "it says: In case of ~e~m~e~r~g~e~n~c~y~ press, whatever it may switch off.\n"_k};
    t[THE_END] = {"Je to obyčejný konec ~Kronobal~.\n"_k, "It is just an ordinary ~Kronobal~ end.\n"_k};
    return t;
}

}  // namespace

constinit const std::array<pc::Text, OBJECT_COUNT> object_descriptions = make_object_descriptions();

}  // namespace kronobal
