// kronobal-vga: the game in a desktop window, drawn in its own font as the VGA drew it.
#include "game/turn_loop.h"
#include "hosts/window/session.h"

int main() { return window::play_in_window(kronobal::run_game); }
