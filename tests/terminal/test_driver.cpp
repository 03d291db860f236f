// Stand-in games for the terminal tests: each shows at one key what the game shows only
// deep in play or in passing, so that a test can look at it alone.
//   shell:   shows a line and runs the command interpreter on a key; after the interpreter
//            the screen must be back as it was, and the next key shows whether it started.
//   screens: the 40-column mode with the game's font, then the same cells in the built-in
//            font, one screen per key.
//   quick [--plain]: the whole game, its time virtual, so that a walkthrough takes as long as
//            its drawing; each screen it waits at written to a file (see QuickHost).
//   flying:  a line that lands and stands, then letters that fly for ever, the screen never
//            still again; the file "flying" once the first of them is on the screen.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/turn_loop.h"
#include "hosts/script/snapshot.h"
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

int flying_game() {
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    pc::stdout_write("landed\n");
    pc::pause_ms(pc::READING_PAUSE_MS);
    for (int letter = 0;; ++letter) {
        pc::write_char('x');
        pc::pause_ms(pc::READING_PAUSE_MS / 25);
        if (letter == 0) {
            if (FILE* flying = std::fopen("flying", "w")) std::fclose(flying);
        }
    }
}

// The terminal host with the game's time virtual: a pause takes no time, the calendar
// stands at 0, as kronobal-script --time 0 has it. At every wait for a key the screen goes
// to the file screen-N (N from 1) as kronobal-script --json prints it, once drawn.
class QuickHost final : public pc::Host {
   public:
    explicit QuickHost(pc::Host& terminal) : terminal_(terminal) {}

    void present(const pc::TextScreen& screen) override {
        screen_ = &screen;
        terminal_.present(screen);
    }
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (why == pc::Wait::pause) {
            if (timeout_ms > 0) now_ms_ += timeout_ms;
            return;
        }
        if (why == pc::Wait::key_read && screen_ != nullptr) note_screen();
        terminal_.wait_for_input(why, timeout_ms, keyboard);
    }
    void screen_still(const pc::TextScreen& screen) override { terminal_.screen_still(screen); }
    std::int64_t monotonic_ms() override { return now_ms_; }
    std::int64_t calendar_seconds() override { return 0; }
    bool run_shell() override { return terminal_.run_shell(); }

   private:
    void note_screen() {
        ++waits_;
        const std::string json = script::json_snapshot({waits_, now_ms_, *screen_});
        const std::string name = "screen-" + std::to_string(waits_);
        // Whole or not at all: the test reads it as soon as it is there.
        if (FILE* file = std::fopen((name + ".part").c_str(), "w")) {
            std::fputs(json.c_str(), file);
            std::fclose(file);
            std::rename((name + ".part").c_str(), name.c_str());
        }
    }

    pc::Host& terminal_;
    const pc::TextScreen* screen_ = nullptr;
    std::int64_t now_ms_ = 0;
    int waits_ = 0;
};

int quick_game() {
    // The terminal is the game's now: a test may type.
    if (FILE* playing = std::fopen("playing", "w")) {
        std::fputs("yes\n", playing);
        std::fclose(playing);
    }
    pc::Host& terminal = *pc::machine().host;
    QuickHost quick(terminal);
    pc::machine().host = &quick;
    int status = 0;
    try {
        status = kronobal::run_game();
    } catch (...) {
        pc::machine().host = &terminal;
        throw;
    }
    pc::machine().host = &terminal;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "shell") return terminal::play_in_terminal({.run = shell_game});
    if (mode == "screens") return terminal::play_in_terminal({.run = screens_game});
    if (mode == "flying") return terminal::play_in_terminal({.run = flying_game}, 0, {}, true);
    if (mode == "quick")
        return terminal::play_in_terminal({.run = quick_game}, 0, {}, argc > 2 && std::string(argv[2]) == "--plain");
    return 64;
}
