// Stand-in games for the terminal tests: each shows at one key what the game shows only
// deep in play or in passing, so that a test can look at it alone.
//   shell:   shows a line and runs the command interpreter on a key; after the interpreter
//            the screen must be back as it was, and the next key shows whether it started.
//   screens: the 40-column mode with the game's font, then the same cells in the built-in
//            font, one screen per key.
#include <array>
#include <cstring>
#include <string>

#include "hosts/terminal/session.h"
#include "pc/machine.h"

namespace {

int shell_game() {
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    pc::stdout_write("shell driver: press a key\n");
    pc::read_key_blocking();
    const bool started = pc::run_command_interpreter();
    pc::read_key_blocking();
    pc::stdout_write(started ? "started: yes\n" : "started: no\n");
    pc::read_key_blocking();
    return 0;
}

void write_at(int column, int row, int text_color, int background, const char* bytes) {
    pc::move_cursor(column, row);
    pc::set_text_color(text_color);
    pc::set_background_color(background);
    for (const char* b = bytes; *b != 0; ++b) pc::write_char(static_cast<std::uint8_t>(*b));
}

int screens_game() {
    static const std::array<std::uint8_t, 256 * 32> glyphs{};
    pc::set_video_mode(1);
    pc::load_user_font(glyphs.data());
    // Kamenicky C with caron (0x80), "au", a space, code 4; then the last column of row 24.
    write_at(1, 1, 14, 1, "\200au \004");
    write_at(40, 24, 12, 0, "Z");
    pc::move_cursor(3, 12);
    pc::set_cursor_type(pc::CURSOR_NORMAL);
    pc::read_key_blocking();
    pc::load_builtin_font();
    pc::read_key_blocking();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "shell") return terminal::play_in_terminal({.run = shell_game});
    if (mode == "screens") return terminal::play_in_terminal({.run = screens_game});
    return 64;
}
