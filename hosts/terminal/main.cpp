// kronobal: the game in the player's terminal.
#include "game/turn_loop.h"
#include "hosts/terminal/session.h"

int main() { return terminal::play_in_terminal(kronobal::run_game); }
