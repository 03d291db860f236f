#include "hosts/record/key_replay.h"

#include <algorithm>
#include <utility>

namespace record {

KeyReplay::KeyReplay(std::vector<pc::KeyCode> keys, const std::vector<KeyDelay>& delays, std::vector<ShellRun> shells,
                     int patience_ms)
    : keys_(std::move(keys)), delay_before_(keys_.size(), -1), shells_(std::move(shells)), patience_ms_(patience_ms) {
    for (const KeyDelay& delay : delays)
        if (delay.key_index < delay_before_.size()) delay_before_[delay.key_index] = delay.ms;
}

void KeyReplay::press_next_key(pc::Keyboard& keyboard) {
    pc::push_key(keyboard, keys_[next_key_++]);
    first_empty_test_ms_ = -1;
    last_press_ms_ = now_ms_;
}

bool KeyReplay::next_is_timed() const { return next_key_ < delay_before_.size() && delay_before_[next_key_] >= 0; }

std::int64_t KeyReplay::next_due_ms() const { return last_press_ms_ + delay_before_[next_key_]; }

void KeyReplay::press_due_keys(pc::Keyboard& keyboard) {
    while (next_is_timed() && next_due_ms() <= now_ms_) press_next_key(keyboard);
}

bool KeyReplay::wait(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    switch (why) {
        case pc::Wait::pause:
            if (timeout_ms > 0) now_ms_ += timeout_ms;
            press_due_keys(keyboard);
            return true;
        case pc::Wait::key_read:
            if (!next_is_timed()) {
                if (all_pressed()) return false;
                press_next_key(keyboard);
                return true;
            }
            now_ms_ = std::max(now_ms_, next_due_ms());
            press_due_keys(keyboard);
            return true;
        case pc::Wait::collect:  // only a timed key that is due arrives while keys are thrown away
            press_due_keys(keyboard);
            return true;
        case pc::Wait::key_test:
            if (next_is_timed()) {
                press_due_keys(keyboard);
                return true;
            }
            if (first_empty_test_ms_ < 0) first_empty_test_ms_ = now_ms_;
            if (now_ms_ - first_empty_test_ms_ < patience_ms_) return true;
            if (all_pressed()) return false;
            press_next_key(keyboard);
            return true;
    }
    return true;
}

bool KeyReplay::run_shell() {
    // One written where this game ran none is passed over: its keys are not the ones pressed.
    while (next_shell_ < shells_.size() && shells_[next_shell_].key_index < next_key_) ++next_shell_;
    if (next_shell_ == shells_.size() || shells_[next_shell_].key_index != next_key_) return true;
    const ShellRun& run = shells_[next_shell_++];
    now_ms_ += run.ms;
    return run.started;
}

}  // namespace record
