#include "fuzz/fuzz_keys.h"

#include <algorithm>

#include "game/turn_loop.h"
#include "hosts/script/script_host.h"
#include "pc/key_codes.h"
#include "pc/machine.h"
#include "screen/screen_font.h"
#include "tests/support/world_invariants.h"
#include "world/rooms.h"

namespace fuzz {

namespace {

constexpr int FAULT_STATUS = 70;
// Key tests in a row with the clock standing still: the game is not animating but polling,
// and a held-back key comes now rather than never.
constexpr int MAX_TESTS_WITHOUT_TIME = 1000;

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

// Types the floods into the keyboard as they fall due, holds keys back from the game's key
// tests, and checks the world each time the game comes back for input after a key;
// everything else is the script host's.
class FuzzHost final : public pc::Host {
   public:
    FuzzHost(script::ScriptHost& keys, const FuzzKeys& input) : keys_(keys), input_(input) {}

    void present(const pc::TextScreen& screen) override { keys_.present(screen); }

    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (!check_world()) throw pc::GameInterrupted{FAULT_STATUS};
        const std::size_t pressed = static_cast<std::size_t>(keys_.keys_pressed());
        if (next_flood_ < input_.floods.size() && input_.floods[next_flood_].before_key == pressed) {
            const Flood& flood = input_.floods[next_flood_++];
            for (int i = 0; i < flood.count; ++i) pc::push_key(keyboard, flood.key);  // the 17th and later drop
            flood_keys_ += flood.count;
            // A flood stands in for the key the game is waiting or looking for.
            if (why == pc::Wait::key_read || why == pc::Wait::key_test) return;
        }
        if (why == pc::Wait::key_test && holding_back(pressed)) return;
        if (why == pc::Wait::key_read) skip_hold_back(pressed);
        keys_.wait_for_input(why, timeout_ms, keyboard);
    }

    std::int64_t monotonic_ms() override { return keys_.monotonic_ms(); }
    std::int64_t calendar_seconds() override { return keys_.calendar_seconds(); }
    pc::TimeOfDay time_of_day() override { return keys_.time_of_day(); }
    // The boss key's interpreter starts after an even number of keys (its own A included)
    // and fails to after an odd one, so that the fuzzer can play both ways out of it.
    bool run_shell() override { return keys_pressed() % 2 == 0 && keys_.run_shell(); }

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
    // True while the next key is still held back from a key test.
    bool holding_back(std::size_t pressed) {
        if (next_hold_ >= input_.hold_backs.size() || input_.hold_backs[next_hold_].before_key != pressed) return false;
        const std::int64_t now = keys_.monotonic_ms();
        if (hold_started_ms_ < 0) {
            hold_started_ms_ = now;
            tests_without_time_ = 0;
        }
        tests_without_time_ = now == last_test_ms_ ? tests_without_time_ + 1 : 0;
        last_test_ms_ = now;
        if (now - hold_started_ms_ < input_.hold_backs[next_hold_].ms && tests_without_time_ < MAX_TESTS_WITHOUT_TIME)
            return true;
        skip_hold_back(pressed);
        return false;
    }

    void skip_hold_back(std::size_t pressed) {
        if (next_hold_ < input_.hold_backs.size() && input_.hold_backs[next_hold_].before_key == pressed) {
            ++next_hold_;
            hold_started_ms_ = -1;
        }
    }

    script::ScriptHost& keys_;
    const FuzzKeys& input_;
    std::size_t next_flood_ = 0;
    std::size_t next_hold_ = 0;
    std::int64_t hold_started_ms_ = -1;
    std::int64_t last_test_ms_ = -1;
    int tests_without_time_ = 0;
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
        if (data[at] == HOLD_BACK) {
            if (at + 1 >= size) break;
            const int ms = data[at + 1] * HOLD_BACK_STEP_MS;
            at += 2;
            // Held back twice before one key: the longer hold counts.
            if (!out.hold_backs.empty() && out.hold_backs.back().before_key == out.keys.size())
                out.hold_backs.back().ms = std::max(out.hold_backs.back().ms, ms);
            else
                out.hold_backs.push_back({out.keys.size(), ms});
        } else if (data[at] == FLOOD) {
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

std::string encode_fuzz_keys(const std::vector<pc::KeyCode>& keys, int hold_back_ms) {
    const int steps = std::min(hold_back_ms / HOLD_BACK_STEP_MS, 255);
    std::string out;
    for (const pc::KeyCode key : keys) {
        if (steps > 0) {
            out += static_cast<char>(HOLD_BACK);
            out += static_cast<char>(steps);
        }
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
    kronobal::forget_screen_font();
    script::ScriptHost script_host(script::ScriptSettings{keys.keys, FUZZ_START_TIME, 0, false}, nullptr);
    FuzzHost host(script_host, keys);
    FuzzRun run;
    run.status = pc::run_machine(host, kronobal::run_game);
    host.check_world();
    run.faults = host.faults();
    run.keys_pressed = host.keys_pressed();
    run.ms = script_host.monotonic_ms();
    return run;
}

}  // namespace fuzz
