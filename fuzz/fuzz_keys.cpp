#include "fuzz/fuzz_keys.h"

#include <array>
#include <utility>

#include "game/turn_loop.h"
#include "hosts/script/script_host.h"
#include "pc/key_codes.h"
#include "pc/machine.h"
#include "tests/support/world_invariants.h"
#include "world/rooms.h"

namespace fuzz {

namespace {

constexpr int FAULT_STATUS = 70;

pc::KeyCode byte_key(std::uint8_t byte) {
    switch (byte) {
        case 0x08: return pc::KEYCODE_BACKSPACE;
        case 0x09: return pc::KEYCODE_TAB;
        case 0x0D: return pc::KEYCODE_ENTER;
        case 0x1B: return pc::KEYCODE_ESC;
        default: break;
    }
    if (byte >= 0x20 && byte <= 0x7E) return pc::ascii_key(static_cast<char>(byte));
    if (byte >= 0x01 && byte <= 0x1A) return pc::ctrl_letter_key(static_cast<char>('A' + byte - 1));
    return pc::character_key(byte);
}

// One key in any form but a flood, at data[at]; false when the input ends inside it.
bool next_key(const std::uint8_t* data, std::size_t size, std::size_t& at, pc::KeyCode& key) {
    const std::uint8_t first = data[at++];
    if (first == SCAN_ONLY) {
        if (at >= size) return false;
        key = static_cast<pc::KeyCode>(data[at++] << 8);
    } else if (first == WHOLE_CODE) {
        if (at + 1 >= size) return false;
        key = static_cast<pc::KeyCode>(data[at] << 8 | data[at + 1]);
        at += 2;
    } else {
        key = byte_key(first);
    }
    return true;
}

// Types the floods into the keyboard as they fall due, and checks the world each time the
// game comes back for input after a key; everything else is the script host's.
class FuzzHost final : public pc::Host {
   public:
    FuzzHost(script::ScriptHost& keys, const std::vector<Flood>& floods) : keys_(keys), floods_(floods) {}

    void present(const pc::TextScreen& screen) override { keys_.present(screen); }

    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (!check_world()) throw pc::GameInterrupted{FAULT_STATUS};
        if (next_flood_ < floods_.size() &&
            floods_[next_flood_].before_key == static_cast<std::size_t>(keys_.keys_pressed())) {
            const Flood& flood = floods_[next_flood_++];
            for (int i = 0; i < flood.count; ++i) pc::push_key(keyboard, flood.key);  // the 17th and later drop
            flood_keys_ += flood.count;
            // A flood stands in for the key the game is waiting or looking for.
            if (why == pc::Wait::key_read || why == pc::Wait::key_test) return;
        }
        keys_.wait_for_input(why, timeout_ms, keyboard);
    }

    std::int64_t monotonic_ms() override { return keys_.monotonic_ms(); }
    std::int64_t calendar_seconds() override { return keys_.calendar_seconds(); }
    pc::TimeOfDay time_of_day() override { return keys_.time_of_day(); }
    bool run_shell() override { return keys_.run_shell(); }

    long keys_pressed() const { return keys_.keys_pressed() + flood_keys_; }
    const std::string& faults() const { return faults_; }

    // After the game has had each key: a key is carried out by the time the game asks for
    // input again (the keys of a flood, once the game has taken them all), and at the end.
    // False at the first fault.
    bool check_world() {
        if (!faults_.empty()) return false;
        if (keys_pressed() == checked_at_) return true;
        checked_at_ = keys_pressed();
        const std::string found = harness::world_faults();
        if (!found.empty()) faults_ = "after key " + std::to_string(checked_at_) + ":\n" + found;
        return faults_.empty();
    }

   private:
    script::ScriptHost& keys_;
    const std::vector<Flood>& floods_;
    std::size_t next_flood_ = 0;
    long flood_keys_ = 0;
    long checked_at_ = -1;
    std::string faults_;
};

}  // namespace

FuzzKeys decode_fuzz_keys(const std::uint8_t* data, std::size_t size) {
    FuzzKeys out;
    std::size_t at = 0;
    while (at < size) {
        pc::KeyCode key = 0;
        if (data[at] == FLOOD) {
            if (at + 2 >= size) break;
            const int count = (data[at + 1] & (MAX_FLOOD - 1)) + 1;
            at += 2;
            if (!next_key(data, size, at, key)) break;
            out.floods.push_back({out.keys.size(), key, count});
        } else {
            if (!next_key(data, size, at, key)) break;
            out.keys.push_back(key);
        }
    }
    return out;
}

std::string encode_fuzz_keys(const std::vector<pc::KeyCode>& keys) {
    std::string out;
    for (const pc::KeyCode key : keys) {
        const std::uint8_t low = key & 0xFF;
        if (low < SCAN_ONLY && byte_key(low) == key) {
            out += static_cast<char>(low);
        } else if (low == 0) {
            out += static_cast<char>(SCAN_ONLY);
            out += static_cast<char>(key >> 8);
        } else {
            out += static_cast<char>(WHOLE_CODE);
            out += static_cast<char>(key >> 8);
            out += static_cast<char>(low);
        }
    }
    return out;
}

FuzzRun play_fuzz_keys(const FuzzKeys& keys) {
    kronobal::reset_world();
    script::ScriptHost script_host(script::ScriptSettings{keys.keys, FUZZ_START_TIME, 0, false}, nullptr);
    FuzzHost host(script_host, keys.floods);
    FuzzRun run;
    run.status = pc::run_machine(host, kronobal::run_game);
    host.check_world();
    run.faults = host.faults();
    run.keys_pressed = host.keys_pressed();
    return run;
}

}  // namespace fuzz
