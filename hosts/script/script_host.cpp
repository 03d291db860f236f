#include "hosts/script/script_host.h"

#include <utility>

#include "pc/machine.h"  // run_machine

namespace script {

ScriptHost::ScriptHost(ScriptSettings settings, SnapshotSink sink)
    : settings_(std::move(settings)),
      sink_(std::move(sink)),
      replay_(std::move(settings_.keys), settings_.delays, std::move(settings_.shells), settings_.patience_ms),
      watch_(std::move(settings_.screens), std::move(settings_.version), settings_.turn_screen,
             std::move(settings_.name)) {}

void ScriptHost::present(const pc::TextScreen& screen) { shown_ = &screen; }

void ScriptHost::snapshot() {
    if (sink_ && shown_ != nullptr)
        sink_(Snapshot{static_cast<int>(replay_.keys_pressed()), replay_.now_ms(), *shown_});
}

void ScriptHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    if (why == pc::Wait::key_read && settings_.every_key) snapshot();
    if (!replay_.wait(why, timeout_ms, keyboard)) throw pc::GameInterrupted{2};
}

std::int64_t ScriptHost::monotonic_ms() { return replay_.now_ms(); }

std::int64_t ScriptHost::calendar_seconds() { return settings_.start_time + replay_.now_ms() / 1000; }

std::int64_t ScriptHost::no_key_before_ms() { return replay_.no_key_before_ms(); }

bool ScriptHost::run_shell() {
    ++shell_runs_;
    return replay_.run_shell();
}

int run_scripted(ScriptHost& host, const std::function<int()>& game) {
    const int status = pc::run_machine(host, game);
    host.snapshot();
    return status;
}

}  // namespace script
