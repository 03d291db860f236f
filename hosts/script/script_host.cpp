#include "hosts/script/script_host.h"

#include <ctime>
#include <utility>

#include "pc/machine.h"  // run_machine

namespace script {

ScriptHost::ScriptHost(ScriptSettings settings, SnapshotSink sink)
    : settings_(std::move(settings)), sink_(std::move(sink)) {}

void ScriptHost::present(const pc::TextScreen& screen) { shown_ = &screen; }

void ScriptHost::snapshot() {
    if (sink_ && shown_ != nullptr) sink_(Snapshot{static_cast<int>(next_key_), now_ms_, *shown_});
}

void ScriptHost::press_next_key(pc::Keyboard& keyboard) {
    if (next_key_ >= settings_.keys.size()) throw pc::GameInterrupted{2};
    pc::push_key(keyboard, settings_.keys[next_key_++]);
    first_empty_test_ms_ = -1;
}

void ScriptHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    switch (why) {
        case pc::Wait::pause:
            if (timeout_ms > 0) now_ms_ += timeout_ms;
            return;
        case pc::Wait::key_read:
            if (settings_.every_key) snapshot();
            press_next_key(keyboard);
            return;
        case pc::Wait::collect: return;  // discarding never presses a key
        case pc::Wait::key_test:
            if (first_empty_test_ms_ < 0) first_empty_test_ms_ = now_ms_;
            if (now_ms_ - first_empty_test_ms_ >= settings_.patience_ms) press_next_key(keyboard);
            return;
    }
}

std::int64_t ScriptHost::monotonic_ms() { return now_ms_; }

std::int64_t ScriptHost::calendar_seconds() { return settings_.start_time + now_ms_ / 1000; }

pc::TimeOfDay ScriptHost::time_of_day() {
    const std::time_t now = static_cast<std::time_t>(calendar_seconds());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

bool ScriptHost::run_shell() {
    ++shell_runs_;
    return true;
}

int run_scripted(ScriptHost& host, const std::function<int()>& game) {
    const int status = pc::run_machine(host, game);
    host.snapshot();
    return status;
}

}  // namespace script
