// The game in the player's terminal: the PC screen shown by a display (drawn by the
// painter, or as plain lines), the terminal's keys as PC key codes, real time.
#pragma once

#include <cstdint>
#include <ctime>

#include "hosts/terminal/display.h"
#include "pc/host.h"

namespace terminal {

class TerminalHost final : public pc::Host {
   public:
    TerminalHost(Display& display, int input_fd);

    void present(const pc::TextScreen& screen) override;
    // Plain lines write what is new here.
    void screen_still(const pc::TextScreen& screen) override;
    // Blocks in poll() on the terminal and the signals' pipe, never spinning. Ends the
    // game (GameInterrupted with status 0) on a signal that asks it to end (see
    // signals::END) and when the terminal's input has ended. While the window is too small for the game, keys are
    // held back, so that a blocking read waits until the game can be seen again.
    // From an input that is no terminal (a pipe, a file) a key is taken only when the game
    // asks for one and has none: one at a key read, which waits for it, or at a key test,
    // when it is there; none at a pause or when keys are thrown away, so that every key of
    // a file is played. Its end, when the game asks for a key, ends the game as a closed
    // terminal does.
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override;
    std::int64_t calendar_seconds() override;
    // The terminal in its normal mode for the player's shell, then the game redrawn whole.
    bool run_shell() override;

    // Whether the host ended the game (a signal, the input's end) rather than the game itself.
    bool ended_game() const { return ended_game_; }

   private:
    [[noreturn]] void end_game();
    void wait_for_streamed_keys(pc::Wait why, std::int64_t deadline_ns, pc::Keyboard& keyboard);
    bool take_streamed_key(pc::Keyboard& keyboard);
    void handle_signals();
    void take_back_terminal();
    bool read_keys(pc::Keyboard& keyboard);
    // Small enough for std::function to hold without allocating.
    TerminalAnswers answers() {
        return {.status = [this] { display_.status_answered(); },
                .background = [this](bool black) { display_.background_answered(black); }};
    }
    void deliver(pc::KeyCode key, pc::Keyboard& keyboard);
    void release_held_keys(pc::Keyboard& keyboard);
    void show_held_frame();
    bool input_waiting() const;
    bool wait_for_activity(const timespec* timeout);

    Display& display_;
    int input_fd_;
    const pc::TextScreen* last_screen_ = nullptr;  // the PC's screen, for redrawing at once
    pc::Keyboard held_;                            // typed while the game is hidden, or read while it drew
    unsigned deferred_signals_ = 0;                // noticed while the shell had the terminal
    int readable_but_empty_ = 0;                   // input reported that held nothing
    bool input_ready_ = true;                      // the input may hold bytes not read yet
    bool keys_on_demand_;                          // the input is a pipe or a file
    bool ended_game_ = false;
};

}  // namespace terminal
