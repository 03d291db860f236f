// The game with no screen: keys from a script, virtual time, the screen as snapshots.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/record/key_replay.h"
#include "hosts/record/key_script.h"
#include "hosts/record/screen_check.h"
#include "pc/host.h"

namespace script {

struct ScriptSettings {
    std::vector<pc::KeyCode> keys;
    std::int64_t start_time = 0;             // calendar seconds at start; seeds the game and drives the watch
    int patience_ms = 0;                     // virtual ms the game must spend testing for a key before one comes
    bool every_key = false;                  // a snapshot each time the game blocks for a key
    std::vector<record::KeyDelay> delays{};  // keys that come at a moment of game time, as recorded
    std::vector<record::ShellRun> shells{};  // how the boss key's interpreter went, as recorded
    // The recording's turn screen checks, compared with the game's own when it names its
    // version and the host is told how to know a turn screen; `name` is how a message names it.
    std::vector<record::ScreenCheck> screens{};
    std::optional<std::string> version{};
    record::TurnScreen turn_screen = nullptr;
    std::string name{};
};

struct Snapshot {
    int keys_pressed;
    std::int64_t ms;
    const pc::TextScreen& screen;
};

// The keys are pressed as record::KeyReplay presses them. When the keys run out while the
// game waits for one, the game is interrupted with exit status 2.
class ScriptHost final : public pc::Host {
   public:
    using SnapshotSink = std::function<void(const Snapshot&)>;

    ScriptHost(ScriptSettings settings, SnapshotSink sink);

    void present(const pc::TextScreen& screen) override;
    // Its turn screens are compared with the recording's checks.
    void screen_still(const pc::TextScreen& screen) override { watch_.screen_still(screen, replay_); }
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override;
    std::int64_t calendar_seconds() override;
    // There is no interpreter to run: it goes as the script says where it stands among the
    // keys (it ran for so long, or could not be started), and where the script says nothing
    // it counts as one that started and ended at once.
    bool run_shell() override;
    // The moment the next key is due when it is a timed one; a key without a time comes
    // when the game asks for it.
    std::int64_t no_key_before_ms() override;

    // Sends the screen last shown to the sink; nothing before the first present.
    void snapshot();
    int keys_pressed() const { return static_cast<int>(replay_.keys_pressed()); }
    int shell_runs() const { return shell_runs_; }
    // Empty, or where the game parted from the recording it replays, in one line.
    const std::string& parting() const { return watch_.parting(); }

   private:
    ScriptSettings settings_;
    SnapshotSink sink_;
    record::KeyReplay replay_;
    record::PartingWatch watch_;
    int shell_runs_ = 0;
    const pc::TextScreen* shown_ = nullptr;  // the screen as the last present showed it
};

// Powers the PC on with `host` attached, runs `game` and sends the final screen to the
// host's sink. Returns the game's exit status, or 2 when the keys ran out.
int run_scripted(ScriptHost& host, const std::function<int()>& game);

}  // namespace script
