// Recording a game as it is played: a host in front of the real one (terminal, window)
// that writes every key the PC's keyboard takes in, as a key script kronobal-script
// replays to the same screens.
//
// A replay is exact because both sides keep the same clock: game time moves on only while
// the game waits (a pause by exactly its length, a blocking read by the real time it
// blocked, the boss key's shell by the time it ran), never while it computes or draws. The
// calendar is the start time plus that clock. The script starts with the start time,
// <time=S>, and then each key with the game time since the key before, <+Nms> KEY.
//
// The boss key's interpreter is written where it ran among the keys: <shell=Nms> for one
// that ran N ms of game time, <shell=failed> for one that could not be started (no game
// time passes then), so that the replay takes the same path.
//
// At every turn screen it writes the screen's check, <screen=H> (screen_check.h), so that a
// replay by another build can say where the two part.
//
// Every line is written whole or not at all: when a write fails, the file is cut back to
// its last whole line and the recording stops, so what is there always replays.
//
// The script host presses a timed key at the first wait that reaches its moment, so the
// game is given a key only at such a wait here too: keys that arrive during a pause at
// its end; keys that arrive while the game looks again at a moment it has already looked
// at are held back until its clock next moves on; a key that a blocking read finds with no
// time passed since the game last looked comes 1 ms later.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "hosts/record/screen_check.h"
#include "pc/host.h"

namespace record {

inline constexpr int EXIT_CANT_CREATE = 73;  // a host's exit status when the file cannot be created

// Creates the file for a recording: a new file only, never one that exists, never through a
// symbolic link, opened for appending and locked (hosts/record/file_lock.h), and writes its
// first lines (a comment, <version=V> and the <language=L> of the edition being played),
// so that a full disk is known before the game starts. Returns its descriptor, or -1 with the reason in `error` (and no
// file left that this call made).
int create_record_file(const std::string& path, std::string& error);
// The same with `name` in the folder open at `folder_fd` (AT_FDCWD: the current one), made
// with `mode` (less the umask).
int create_record_file_at(int folder_fd, const std::string& name, mode_t mode, std::string& error);

// Where a recorded game stands when it goes on after a replay of its recording.
struct RecordedSoFar {
    std::int64_t start_seconds = 0;    // the recording's <time=S>
    std::int64_t now_ms = 0;           // game time at the game's last wait
    std::int64_t last_key_ms = 0;      // game time when the last key came
    bool waited = false;               // whether the game has waited at all
    TurnScreen turn_screen = nullptr;  // the turn screens to check, when the recording has checks
};

class RecordingHost final : public pc::Host {
   public:
    // Takes over `fd`, made by create_record_file, and writes the start time to it at once.
    // `turn_screen`: how the game's turn screens are known, to write their checks.
    RecordingHost(pc::Host& inner, int fd, TurnScreen turn_screen = nullptr);
    // Takes over `fd`, a recording opened for appending, and goes on with its game where
    // `so_far` says it stands: the same start time, the same clock.
    RecordingHost(pc::Host& inner, int fd, const RecordedSoFar& so_far);
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    void present(const pc::TextScreen& screen) override { inner_.present(screen); }
    // A turn screen's check is written here: the game reads its key now.
    void screen_still(const pc::TextScreen& screen) override;
    // The screen a continued game goes on from stands still for the player, but its check is
    // the recording's own, written when it was first shown: told on, not written again.
    void screen_still_as_recorded(const pc::TextScreen& screen) { inner_.screen_still(screen); }
    // The inner host's wait; each key it put into the keyboard is written, one write per
    // key, so a crash loses at most the key being written.
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override { return now_ms_; }
    std::int64_t calendar_seconds() override { return start_seconds_ + now_ms_ / 1000; }
    bool run_shell() override;

    // Empty, or why writing the recording failed (the game goes on unrecorded then; the
    // file keeps the lines before).
    const std::string& error() const { return error_; }

    // The file grows to at most `bytes`: a line that would pass them is not written, and
    // the recording stops there as when the disk is full. Without it, no limit.
    void limit_to(off_t bytes) { limit_bytes_ = bytes; }
    // Whether the recording stopped at that limit.
    bool limit_reached() const { return limit_reached_; }

   private:
    void write_line(const std::string& line);

    pc::Host& inner_;
    int fd_;
    TurnScreen turn_screen_;
    std::int64_t start_seconds_;
    off_t whole_bytes_ = 0;   // the file's length up to its last whole line
    off_t limit_bytes_ = -1;  // the most the file may hold; -1: no limit
    bool limit_reached_ = false;
    std::int64_t now_ms_ = 0;
    std::int64_t last_key_ms_ = 0;
    std::int64_t last_wait_ms_ = -1;  // the clock when the game last waited; -1 before it has
    pc::Keyboard arrived_;            // what the inner host delivered, not given to the game yet
    std::string error_;
};

}  // namespace record
