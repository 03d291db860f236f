// Replaying a key script in virtual time: the keys pressed as the script says, the clock
// moved on only by the game's own waits. The script host plays a whole game this way; a
// continued game replays its recording this way up to where the player goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hosts/record/key_script.h"
#include "pc/host.h"

namespace record {

// Keys are pressed one at a time, only when the game waits for one: a blocking read with
// an empty buffer presses the next key at once; a key test presses it only once the game
// has spent the patience testing since its first test that found the buffer empty; a
// pause only moves the virtual clock on.
//
// A key with a delay comes at a moment instead: its delay after the key before was pressed
// (after the start for the first). It is pressed at the first wait that reaches that
// moment, whatever the wait (a key test needs no patience then, a pause presses it at its
// end, a blocking read moves the clock on to it), together with the timed keys due at the
// same moment, as a recording host saw them arrive.
//
// The boss key's interpreter goes as the script says where it stands among the keys (it
// ran for so long, or could not be started); where the script says nothing it counts as
// one that started and ended at once.
class KeyReplay {
   public:
    KeyReplay(std::vector<pc::KeyCode> keys, const std::vector<KeyDelay>& delays, std::vector<ShellRun> shells = {},
              int patience_ms = 0);

    // One wait of the game: the clock moved on and the keys due pressed into `keyboard`.
    // False when the game needs a key now and none is left.
    bool wait(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard);
    // The boss key's interpreter, run here: whether it started.
    bool run_shell();
    // The moment the next key is due when it is a timed one, else 0: a key without a time
    // comes when the game asks for it.
    std::int64_t no_key_before_ms() const { return next_is_timed() ? next_due_ms() : 0; }

    std::int64_t now_ms() const { return now_ms_; }
    std::int64_t last_press_ms() const { return last_press_ms_; }
    std::size_t keys_pressed() const { return next_key_; }
    bool all_pressed() const { return next_key_ >= keys_.size(); }
    pc::KeyCode key(std::size_t index) const { return keys_[index]; }

   private:
    void press_next_key(pc::Keyboard& keyboard);
    bool next_is_timed() const;
    std::int64_t next_due_ms() const;
    void press_due_keys(pc::Keyboard& keyboard);

    std::vector<pc::KeyCode> keys_;
    std::vector<std::int64_t> delay_before_;  // per key, -1 for a key with none
    std::vector<ShellRun> shells_;
    std::size_t next_shell_ = 0;
    int patience_ms_;
    std::size_t next_key_ = 0;
    std::int64_t now_ms_ = 0;
    std::int64_t last_press_ms_ = 0;
    std::int64_t first_empty_test_ms_ = -1;  // -1: the game has not tested in vain yet
};

}  // namespace record
