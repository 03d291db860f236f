// The BIOS keyboard buffer: 16-bit key codes, scan code in the high byte and character in
// the low byte. Bounded: when it is full a new key is dropped, an old one is never lost.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

using KeyCode = std::uint16_t;

struct Keyboard {
    static constexpr int CAPACITY = 16;
    std::array<KeyCode, CAPACITY> keys{};
    int first = 0;
    int count = 0;
};

// Returns false when the buffer was full and the key was dropped.
bool push_key(Keyboard& keyboard, KeyCode key);
bool has_key(const Keyboard& keyboard);
// Only when has_key is true.
KeyCode pop_key(Keyboard& keyboard);
void discard_keys(Keyboard& keyboard);

}  // namespace pc
