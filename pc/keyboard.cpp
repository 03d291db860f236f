#include "pc/keyboard.h"

namespace pc {

bool push_key(Keyboard& keyboard, KeyCode key) {
    if (keyboard.count == Keyboard::CAPACITY) return false;
    keyboard.keys[(keyboard.first + keyboard.count) % Keyboard::CAPACITY] = key;
    ++keyboard.count;
    return true;
}

bool has_key(const Keyboard& keyboard) { return keyboard.count > 0; }

KeyCode pop_key(Keyboard& keyboard) {
    const KeyCode key = keyboard.keys[keyboard.first];
    keyboard.first = (keyboard.first + 1) % Keyboard::CAPACITY;
    --keyboard.count;
    return key;
}

void discard_keys(Keyboard& keyboard) { keyboard.count = 0; }

}  // namespace pc
