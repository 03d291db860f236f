/*
 * Sends each of the game's calls to the live recorder once there is one, and until then to the
 * replay's keys and clock. The switch is made in wait_for_input: when the replay cannot meet a
 * wait, hand_over builds the recorder from the replay's clock and last key time, and the same wait
 * then goes on to it. It happens once and is never undone.
 */
#include "hosts/record/replaying_host.h"

#include <unistd.h>

#include <utility>

namespace record {

ReplayingHost::ReplayingHost(const KeyScript& recording, pc::Host* live, int fd, TurnScreen turn_screen,
                             std::string name)
    : replay_(recording.keys, recording.delays, recording.shells),
      watch_(recording.screens, recording.version, turn_screen, std::move(name)),
      live_turn_screen_(recording.version ? turn_screen : nullptr),
      start_seconds_(recording.start_time.value_or(0)),
      player_(live),
      fd_(fd) {}

ReplayingHost::~ReplayingHost() {
    live_.reset();
    // hand_over sets this to -1 once the recorder owns the descriptor, so it is closed here only
    // when live play never began; a second close could hit a descriptor opened since.
    if (fd_ >= 0) close(fd_);
}

void ReplayingHost::present(const pc::TextScreen& screen) {
    if (live_) return live_->present(screen);
    // Only the address is kept: the screen must live until the hand-over, which draws what it
    // holds by then.
    shown_ = &screen;
}

void ReplayingHost::hand_over() {
    replayed_ = true;
    // replayed_ is already true here, so a look ahead can tell this end from a game that stopped
    // earlier.
    if (player_ == nullptr) throw pc::GameInterrupted{0};
    const RecordedSoFar so_far{.start_seconds = start_seconds_,
                               .now_ms = replay_.now_ms(),
                               .last_key_ms = replay_.last_press_ms(),
                               .waited = waited_,
                               .turn_screen = live_turn_screen_};
    live_.emplace(*player_, fd_, so_far);
    live_->limit_to(limit_bytes_);
    fd_ = -1;
    if (shown_ != nullptr) {
        live_->present(*shown_);
        // The game waits for a key on it, as at any still screen, but its look at the screen
        // went to no one: the player who hears the game hears the screen it goes on from.
        live_->screen_still_as_recorded(*shown_);
    }
}

void ReplayingHost::screen_still(const pc::TextScreen& screen) {
    if (live_) return live_->screen_still(screen);
    watch_.screen_still(screen, replay_);
}

void ReplayingHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    if (!live_) {
        if (replay_.wait(why, timeout_ms, keyboard)) {
            waited_ = true;
            return;
        }
        hand_over();
    }
    live_->wait_for_input(why, timeout_ms, keyboard);
}

std::int64_t ReplayingHost::monotonic_ms() { return live_ ? live_->monotonic_ms() : replay_.now_ms(); }

std::int64_t ReplayingHost::calendar_seconds() {
    // Whole seconds only: a start of 1000 and 2999 ms of game time give 1002.
    return live_ ? live_->calendar_seconds() : start_seconds_ + replay_.now_ms() / 1000;
}

pc::TimeOfDay ReplayingHost::time_of_day() { return pc::local_time_of_day(calendar_seconds()); }

bool ReplayingHost::run_shell() { return live_ ? live_->run_shell() : replay_.run_shell(); }

std::int64_t ReplayingHost::no_key_before_ms() {
    return live_ ? live_->no_key_before_ms() : replay_.no_key_before_ms();
}

}  // namespace record
