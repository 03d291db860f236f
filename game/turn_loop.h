// The game's main sequence: start-up, one turn per key, the quit question, shutdown.
#pragma once

#include "model/world_model.h"
#include "pc/keyboard.h"
#include "pc/text_screen.h"

namespace kronobal {

// The key whose character is 224 wins the game at once; nothing on the screen shows it.
inline constexpr unsigned char WIN_CHARACTER = 224;

// Plays one whole game on the attached PC and returns its exit status, always 0.
int run_game();

// The world, the font file, the win and the turns to take back as at program start: for a host that plays more
// than one game in a process, as one does that replays a recorded game before it goes on.
void start_over();

// A whole turn screen of `room`: a fresh screen, then the four parts below in order.
void show_turn_screen(RoomId room);

// The four parts of a turn screen, in the order they are drawn.
void show_room_description(RoomId room);
void show_room_items(RoomId room);
void show_exits(RoomId room);
void show_menu_line();

// Whether `screen` is a turn screen waiting for its key: the cursor stands just after the
// menu line, where show_menu_line leaves it and nothing else does. For a host that checks a
// recording's turn screens; the game itself never needs it.
bool shows_turn_screen(const pc::TextScreen& screen);

// Whether the game is at its turns: from the first turn screen until it is won or the quit
// confirmed (the quit question included). A host that keeps the game being played keeps
// it while this holds: before, there is nothing to go on with; after, nothing is left.
bool playing_turns();

// Draws the turn screen of current_room, reads one key and carries it out: Backspace takes
// back the last turn kept (turn_history.h), any other key plays a turn, kept once the game
// goes on from it. Returns false once the game is over (quit confirmed or won).
bool play_turn();

}  // namespace kronobal
