// The key fuzzer's input, and one game played with it. Shared by the libFuzzer target and
// the ordinary tests, which replay the walkthroughs and every finding through it.
//
// The input, byte by byte:
//   00-FB  the key that types that byte: printable ASCII with its key's scan code,
//          08 Backspace, 09 Tab, 0D Enter, 1B Esc, 01-1A the other Ctrl letters, any
//          other byte a character with no key of its own (scan code 0, as Alt+keypad)
//   FC s   a key with scan code s and no character: the arrows, F1-F10, Alt letters
//   FD h l a whole 16-bit key code, high byte first
//   FE n k a flood: (n & 63) + 1 copies of the key k (in the forms above, but not a flood)
//          typed all at once when the game next looks at the keyboard, more than its
//          buffer holds
//   FF n   the player holds back the next key for n * 100 ms while the game only looks
//          whether a key is waiting (the title and the credits fly meanwhile); a key the
//          game blocks for comes at once, as virtual time stands still then
// A form cut short by the end of the input is dropped. The boss key's command interpreter
// "runs" at once when an even number of keys has been pressed, the boss key's own
// included, and cannot be started after an odd number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/keyboard.h"

namespace fuzz {

inline constexpr std::uint8_t SCAN_ONLY = 0xFC;
inline constexpr std::uint8_t WHOLE_CODE = 0xFD;
inline constexpr std::uint8_t FLOOD = 0xFE;
inline constexpr std::uint8_t HOLD_BACK = 0xFF;
inline constexpr int MAX_FLOOD = 64;
inline constexpr int HOLD_BACK_STEP_MS = 100;

struct Flood {
    std::size_t before_key;  // typed once this many of the single keys have been pressed
    pc::KeyCode key;
    int count;
};

struct HoldBack {
    std::size_t before_key;  // the single key held back: this many have been pressed before it
    int ms;                  // virtual time
};

struct FuzzKeys {
    std::vector<pc::KeyCode> keys;     // pressed one at a time, when the game waits (script host)
    std::vector<Flood> floods;         // in the order of before_key
    std::vector<HoldBack> hold_backs;  // in the order of before_key, one per key at most
};

FuzzKeys decode_fuzz_keys(const std::uint8_t* data, std::size_t size);

// The shortest input that presses `keys` one at a time, each held back `hold_back_ms`
// (rounded down to the step, at most 25.5 s): how the walkthroughs become seeds.
std::string encode_fuzz_keys(const std::vector<pc::KeyCode>& keys, int hold_back_ms = 0);

// The game's fixed clock and seed.
inline constexpr std::int64_t FUZZ_START_TIME = 1000000000;

struct FuzzRun {
    int status = 0;         // the game's own, 2 when the keys ran out
    long keys_pressed = 0;  // single keys and flood keys, dropped ones included
    std::int64_t ms = 0;    // the virtual time the game took
    std::string faults;     // empty while the world model held after every key
};

// A new game from the fixed seed, played with `keys` on the script host with virtual
// time; the world model is checked after every key, and the game stopped at the first fault.
FuzzRun play_fuzz_keys(const FuzzKeys& keys);

}  // namespace fuzz
