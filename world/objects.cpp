#include "pc/kamenicky.h"
#include "world/objects.h"

namespace kronobal {

const std::array<const char*, OBJECT_COUNT> object_names = {
    "Nic"_k,      "Lopata"_k,  "Au ~Klíč~"_k, "Ag ~Klíč~"_k, "Fe ~Klíč~"_k,  "Lano"_k,  "Cigarety"_k,
    "Zápalky"_k,  "Hodinky"_k, "Počítač"_k,   "Svačina"_k,   "Tlačítko"_k,  "Konec"_k,
};

}  // namespace kronobal
