#include "game/world_model.h"

#include "pc/kamenicky.h"
#include "world/rooms.h"

namespace kronobal {

const std::array<DirectionInfo, 7> direction_table = {{
    {0, "~N~ikam"_k},
    {1, "~S~ever"_k},
    {2, "~J~ih"_k},
    {4, "~V~ýchod"_k},
    {8, "~Z~ápad"_k},
    {16, "~N~ahoru"_k},
    {32, "~D~olů"_k},
}};

Inventory inventory{};
RoomId current_room = ARRIVAL;
std::int16_t game_won = 0;

void reset_world() {
    room_table = initial_room_table;
    inventory = Inventory{};
    current_room = ARRIVAL;
    game_won = 0;
}

}  // namespace kronobal
