// The game's main sequence: start-up, one turn per key, the quit question, shutdown.
#pragma once

#include "game/world_model.h"
#include "pc/keyboard.h"

namespace kronobal {

inline constexpr pc::KeyCode KEY_UP = 0x4800;
inline constexpr pc::KeyCode KEY_DOWN = 0x5000;
inline constexpr pc::KeyCode KEY_RIGHT = 0x4D00;
inline constexpr pc::KeyCode KEY_LEFT = 0x4B00;
inline constexpr pc::KeyCode KEY_ESC = 0x011B;
inline constexpr unsigned char WIN_CHARACTER = 224;

// Plays one whole game on the attached PC and returns its exit status, always 0.
int run_game();

// The four parts of a turn screen, in the order they are drawn.
void show_room_description(RoomId room);
void show_room_items(RoomId room);
void show_exits(RoomId room);
void show_menu_line();

// Draws the turn screen of current_room, reads one key and carries it out. Returns false
// once the game is over (quit confirmed or won).
bool play_turn();

}  // namespace kronobal
