// Continuing a recorded game: its recording replayed in virtual time, showing nothing and
// taking no real time, then the game handed to the player's own host with a RecordingHost
// in front of it that appends to the same recording and keeps its clock going.
//
// The replay presses the keys as the script host does (KeyReplay), so the screens it
// passes through are the script host's. It hands over when the game wants a key and the
// recording has none left, the pauses after its last key passed in virtual time too: the
// screen the game waits on then is the first the player sees, whole, and the first a
// player who hears the game hears (the live host's screen_still). While replaying it
// compares the turn screens with the recording's checks (PartingWatch).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hosts/record/key_replay.h"
#include "hosts/record/key_script.h"
#include "hosts/record/recording_host.h"
#include "hosts/record/screen_check.h"
#include "pc/host.h"

namespace record {

class ReplayingHost final : public pc::Host {
   public:
    // Replays `recording` (its keys, delays and start time), then plays on with `live`,
    // recording to `fd`, a file opened for appending, which it takes over. With no live
    // host, the game is interrupted with status 0 where live play would begin: the look
    // ahead at how a recording ends.
    // `turn_screen` and `name`: how turn screens are known and the recording named, to check
    // them; with none, nothing is checked, and the live recorder writes no checks.
    ReplayingHost(const KeyScript& recording, pc::Host* live, int fd, TurnScreen turn_screen = nullptr,
                  std::string name = "");
    ~ReplayingHost() override;
    ReplayingHost(const ReplayingHost&) = delete;
    ReplayingHost& operator=(const ReplayingHost&) = delete;

    void present(const pc::TextScreen& screen) override;
    // Nothing stands still for anyone while replaying, but its turn screens are checked;
    // then the player's host hears it.
    void screen_still(const pc::TextScreen& screen) override;
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override;
    std::int64_t calendar_seconds() override;
    pc::TimeOfDay time_of_day() override;
    // While replaying, the player's interpreter is not run again: it goes as the recording
    // says, as it does for the script host.
    bool run_shell() override;
    // While replaying, when its next key is due; then the player's host's.
    std::int64_t no_key_before_ms() override;

    // Whether the replay got to its end with the game still waiting for the player.
    bool replayed() const { return replayed_; }
    std::size_t keys_replayed() const { return replay_.keys_pressed(); }
    // Empty, or where the replay parted from the recording (PartingWatch::parting).
    const std::string& parting() const { return watch_.parting(); }
    // Empty, or why appending to the recording failed.
    std::string error() const { return live_ ? live_->error() : std::string(); }
    // The recording appended to grows to at most `bytes` (RecordingHost::limit_to).
    void limit_to(off_t bytes) { limit_bytes_ = bytes; }
    bool limit_reached() const { return live_ && live_->limit_reached(); }

   private:
    void hand_over();

    KeyReplay replay_;
    PartingWatch watch_;
    TurnScreen live_turn_screen_;  // the live recorder's, when the recording has checks
    std::int64_t start_seconds_;
    pc::Host* player_;
    int fd_;
    bool waited_ = false;
    bool replayed_ = false;
    const pc::TextScreen* shown_ = nullptr;  // the screen the replay last showed no one
    off_t limit_bytes_ = -1;
    std::optional<RecordingHost> live_;
};

}  // namespace record
