// A host for the tests of what happens while the game is busy: virtual time as on the
// script host, and keys that arrive at given moments of it whatever the game is doing, as
// a player's would. A blocking read jumps to the next key; with none left the game is
// interrupted with status 2.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/host.h"

namespace harness {

struct TimedKey {
    std::int64_t at_ms;
    pc::KeyCode key;
};

class TimedKeysHost final : public pc::Host {
   public:
    // A shell that starts runs for `shell_ms` of game time; keys due meanwhile come after it.
    explicit TimedKeysHost(std::vector<TimedKey> keys, bool shell_starts = true, std::int64_t shell_ms = 0);

    void present(const pc::TextScreen& screen) override;
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override { return now_ms_; }
    std::int64_t calendar_seconds() override;
    pc::TimeOfDay time_of_day() override { return {}; }
    bool run_shell() override;

    std::int64_t now_ms() const { return now_ms_; }
    int keys_delivered() const { return static_cast<int>(next_); }
    int shell_runs() const { return shell_runs_; }
    // Every screen shown before a pause or a key wait, with its moment.
    struct Shown {
        std::int64_t at_ms;
        pc::TextScreen screen;
    };
    std::vector<Shown> shown;
    bool record_screens = false;

   private:
    void deliver_due(pc::Keyboard& keyboard);

    std::vector<TimedKey> keys_;
    std::size_t next_ = 0;
    std::int64_t now_ms_ = 0;
    bool shell_starts_;
    std::int64_t shell_ms_;
    int shell_runs_ = 0;
};

}  // namespace harness
