#include "tests/support/timed_keys_host.h"

#include <utility>

#include "tests/support/game_harness.h"

namespace harness {

TimedKeysHost::TimedKeysHost(std::vector<TimedKey> keys, bool shell_starts, std::int64_t shell_ms)
    : keys_(std::move(keys)), shell_starts_(shell_starts), shell_ms_(shell_ms) {}

void TimedKeysHost::present(const pc::TextScreen& screen) {
    if (record_screens) shown.push_back({now_ms_, screen});
}

void TimedKeysHost::deliver_due(pc::Keyboard& keyboard) {
    while (next_ < keys_.size() && keys_[next_].at_ms <= now_ms_) pc::push_key(keyboard, keys_[next_++].key);
}

void TimedKeysHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    if (why == pc::Wait::pause && timeout_ms > 0) now_ms_ += timeout_ms;
    if (why == pc::Wait::key_read && !pc::has_key(keyboard)) {
        if (next_ >= keys_.size()) throw pc::GameInterrupted{2};
        if (keys_[next_].at_ms > now_ms_) now_ms_ = keys_[next_].at_ms;
    }
    deliver_due(keyboard);
}

std::int64_t TimedKeysHost::calendar_seconds() { return FIXED_TIME + now_ms_ / 1000; }

bool TimedKeysHost::run_shell() {
    ++shell_runs_;
    if (shell_starts_) now_ms_ += shell_ms_;
    return shell_starts_;
}

}  // namespace harness
