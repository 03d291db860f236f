// The game with no screen: keys from a script, virtual time, the screen as snapshots.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "hosts/record/key_script.h"
#include "pc/host.h"

namespace script {

struct ScriptSettings {
    std::vector<pc::KeyCode> keys;
    std::int64_t start_time = 0;     // calendar seconds at start; seeds the game and drives the watch
    int patience_ms = 0;             // virtual ms the game must spend testing for a key before one comes
    bool every_key = false;          // a snapshot each time the game blocks for a key
    std::vector<KeyDelay> delays{};  // keys that come at a moment of game time, as recorded
};

struct Snapshot {
    int keys_pressed;
    std::int64_t ms;
    const pc::TextScreen& screen;
};

// Keys are pressed one at a time, only when the game waits for one: a blocking read with
// an empty buffer presses the next key at once; a key test presses it only once the game
// has spent the patience testing since its first test that found the buffer empty; a
// pause only moves the virtual clock on. When the keys run out while the game waits for
// one, the game is interrupted with exit status 2.
//
// A key with a delay comes at a moment instead: its delay after the key before was pressed
// (after the start for the first). It is pressed at the first wait that reaches that
// moment, whatever the wait (a key test needs no patience then, a pause presses it at its
// end, a blocking read moves the clock on to it), together with the timed keys due at the
// same moment, as a recording host saw them arrive.
class ScriptHost final : public pc::Host {
   public:
    using SnapshotSink = std::function<void(const Snapshot&)>;

    ScriptHost(ScriptSettings settings, SnapshotSink sink);

    void present(const pc::TextScreen& screen) override;
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override;
    std::int64_t calendar_seconds() override;
    pc::TimeOfDay time_of_day() override;
    // There is no interpreter to run: it counts as one that started and ended at once, so a
    // replay goes on exactly as the recorded game did.
    bool run_shell() override;

    // Sends the screen last shown to the sink; nothing before the first present.
    void snapshot();
    int keys_pressed() const { return next_key_; }
    int shell_runs() const { return shell_runs_; }

   private:
    void press_next_key(pc::Keyboard& keyboard);
    bool next_is_timed() const;
    std::int64_t next_due_ms() const;
    void press_due_keys(pc::Keyboard& keyboard);

    ScriptSettings settings_;
    SnapshotSink sink_;
    std::size_t next_key_ = 0;
    std::vector<std::int64_t> delay_before_;  // per key, -1 for a key with none
    std::int64_t now_ms_ = 0;
    std::int64_t last_press_ms_ = 0;
    std::int64_t first_empty_test_ms_ = -1;  // -1: the game has not tested in vain yet
    int shell_runs_ = 0;
    const pc::TextScreen* shown_ = nullptr;  // the screen as the last present showed it
};

// Powers the PC on with `host` attached, runs `game` and sends the final screen to the
// host's sink. Returns the game's exit status, or 2 when the keys ran out.
int run_scripted(ScriptHost& host, const std::function<int()>& game);

}  // namespace script
