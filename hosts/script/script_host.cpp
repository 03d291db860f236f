#include "hosts/script/script_host.h"

#include <algorithm>
#include <utility>

#include "pc/machine.h"  // run_machine

namespace script {

ScriptHost::ScriptHost(ScriptSettings settings, SnapshotSink sink)
    : settings_(std::move(settings)), sink_(std::move(sink)), delay_before_(settings_.keys.size(), -1) {
    for (const KeyDelay& delay : settings_.delays)
        if (delay.key_index < delay_before_.size()) delay_before_[delay.key_index] = delay.ms;
}

void ScriptHost::present(const pc::TextScreen& screen) { shown_ = &screen; }

void ScriptHost::snapshot() {
    if (sink_ && shown_ != nullptr) sink_(Snapshot{static_cast<int>(next_key_), now_ms_, *shown_});
}

void ScriptHost::press_next_key(pc::Keyboard& keyboard) {
    if (next_key_ >= settings_.keys.size()) throw pc::GameInterrupted{2};
    pc::push_key(keyboard, settings_.keys[next_key_++]);
    first_empty_test_ms_ = -1;
    last_press_ms_ = now_ms_;
}

bool ScriptHost::next_is_timed() const { return next_key_ < delay_before_.size() && delay_before_[next_key_] >= 0; }

std::int64_t ScriptHost::next_due_ms() const { return last_press_ms_ + delay_before_[next_key_]; }

void ScriptHost::press_due_keys(pc::Keyboard& keyboard) {
    while (next_is_timed() && next_due_ms() <= now_ms_) press_next_key(keyboard);
}

void ScriptHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    switch (why) {
        case pc::Wait::pause:
            if (timeout_ms > 0) now_ms_ += timeout_ms;
            press_due_keys(keyboard);
            return;
        case pc::Wait::key_read:
            if (settings_.every_key) snapshot();
            if (!next_is_timed()) return press_next_key(keyboard);
            now_ms_ = std::max(now_ms_, next_due_ms());
            press_due_keys(keyboard);
            return;
        case pc::Wait::collect:  // only a timed key that is due arrives while keys are thrown away
            press_due_keys(keyboard);
            return;
        case pc::Wait::key_test:
            if (next_is_timed()) return press_due_keys(keyboard);
            if (first_empty_test_ms_ < 0) first_empty_test_ms_ = now_ms_;
            if (now_ms_ - first_empty_test_ms_ >= settings_.patience_ms) press_next_key(keyboard);
            return;
    }
}

std::int64_t ScriptHost::monotonic_ms() { return now_ms_; }

std::int64_t ScriptHost::no_key_before_ms() { return next_is_timed() ? next_due_ms() : 0; }

std::int64_t ScriptHost::calendar_seconds() { return settings_.start_time + now_ms_ / 1000; }

bool ScriptHost::run_shell() {
    ++shell_runs_;
    const std::vector<ShellRun>& shells = settings_.shells;
    // One written where this game ran none is passed over: its keys are not the ones pressed.
    while (next_shell_ < shells.size() && shells[next_shell_].key_index < next_key_) ++next_shell_;
    if (next_shell_ == shells.size() || shells[next_shell_].key_index != next_key_) return true;
    const ShellRun& run = shells[next_shell_++];
    now_ms_ += run.ms;
    return run.started;
}

int run_scripted(ScriptHost& host, const std::function<int()>& game) {
    const int status = pc::run_machine(host, game);
    host.snapshot();
    return status;
}

}  // namespace script
