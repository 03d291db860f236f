// The game with its time virtual and its keys from a script, each given when the game
// waits for one, as the script host plays them: for tests that watch what a terminal is
// sent frame by frame. Once every key is played, the game (the credits fly until a key)
// is watched a minute more.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hosts/record/key_replay.h"
#include "hosts/record/key_script.h"
#include "pc/host.h"
#include "pc/keyboard.h"

namespace testing_terminal {

// A key test finds the next key only after this long: the title flies a whole round.
constexpr int TITLE_ROUND_MS = 8000;

class ScriptedGame : public pc::Host {
   public:
    explicit ScriptedGame(const record::KeyScript& keys) : replay_(keys.keys, keys.delays, {}, TITLE_ROUND_MS) {}

    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (replay_.all_pressed() && replay_.now_ms() > replay_.last_press_ms() + 60000) throw pc::GameInterrupted{0};
        if (!replay_.wait(why, timeout_ms, keyboard)) throw pc::GameInterrupted{0};
    }
    std::int64_t monotonic_ms() override { return replay_.now_ms(); }
    std::int64_t calendar_seconds() override { return 0; }
    bool run_shell() override { return false; }

    std::size_t keys_played() const { return replay_.keys_pressed(); }

   private:
    record::KeyReplay replay_;
};

}  // namespace testing_terminal
