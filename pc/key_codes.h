// The PC keyboard's 16-bit key codes (scan code high, character low) for the keys hosts
// deliver. Shared by every host so that a key means the same everywhere.
#pragma once

#include <cstdint>
#include <optional>

#include "pc/keyboard.h"

namespace pc {

inline constexpr KeyCode KEYCODE_ENTER = 0x1C0D;
inline constexpr KeyCode KEYCODE_ESC = 0x011B;
inline constexpr KeyCode KEYCODE_TAB = 0x0F09;
inline constexpr KeyCode KEYCODE_BACKSPACE = 0x0E08;
inline constexpr KeyCode KEYCODE_SPACE = 0x3920;
inline constexpr KeyCode KEYCODE_UP = 0x4800;
inline constexpr KeyCode KEYCODE_DOWN = 0x5000;
inline constexpr KeyCode KEYCODE_LEFT = 0x4B00;
inline constexpr KeyCode KEYCODE_RIGHT = 0x4D00;

// Scan code of the US-layout key that types an ASCII character (0x20-0x7E), 0 for none.
std::uint8_t ascii_scan_code(char character);

// The key code of a printable ASCII character, with its key's scan code.
KeyCode ascii_key(char character);

// F1 to F10: scan codes 0x3B to 0x44, no character.
KeyCode function_key(int number);

// Alt with a letter: the letter key's scan code and no character.
KeyCode alt_letter_key(char letter);

// Ctrl with a letter: the letter key's scan code and the control character 1-26.
KeyCode ctrl_letter_key(char letter);

// A character typed that has no key of its own (a Czech letter, alpha): its Kamenicky
// code with scan code 0, as the PC delivers characters entered with Alt and the keypad.
KeyCode character_key(std::uint8_t kamenicky_code);

// The key that types `character`: printable ASCII with its key's scan code, a character of
// the code page's upper half as character_key; nothing for control codes, DEL and the
// characters Kamenicky lacks. Every host turns typed text into keys with it.
std::optional<KeyCode> typed_key(char32_t character);

}  // namespace pc
