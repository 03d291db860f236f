// A stand-in game for the window's boss key that tells what the game only shows: on a key it
// runs the command interpreter, then writes to the file named by its argument whether that
// started (the interpreter has the standard streams), and ends on the next key.
#include <fstream>

#include "hosts/window/session.h"
#include "pc/machine.h"

int main(int argc, char** argv) {
    if (argc != 2) return 64;
    return window::play_in_window({.run = [&] {
        pc::set_cursor_type(pc::CURSOR_HIDDEN);
        pc::stdout_write("shell driver: press a key\n");
        pc::read_key_blocking();
        const bool started = pc::run_command_interpreter();
        std::ofstream(argv[1]) << (started ? "started: yes\n" : "started: no\n");
        pc::stdout_write(started ? "started: yes\n" : "started: no\n");
        pc::read_key_blocking();
        return 0;
    }});
}
