// SDL's keyboard as PC key codes. A key that types a character arrives twice from SDL, as
// a key event and as text input: the character is taken from the text (so that the
// player's layout decides it), the keys that type nothing from the key event.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "pc/keyboard.h"

namespace window {

// The PC key of a key press that types no text: the arrows (and the keypad's, NumLock
// off), Esc, Enter, Backspace, Tab, F1-F10, left Alt or Ctrl with a letter of the layout.
// Nothing for keys whose character comes as text, and for keys the PC has no code for.
// The right Alt is left alone: on many layouts it is AltGr, which types characters.
std::optional<pc::KeyCode> pressed_key(SDL_Keycode key, Uint16 modifiers);

// Alt+Enter and F11 switch between a window and the full screen; the game never sees them.
bool toggles_fullscreen(SDL_Keycode key, Uint16 modifiers);

// The PC keys of text typed (UTF-8), in order: ASCII as the US key that types it, a Czech
// letter (or any character of the game's code page) as its Kamenicky code; characters the
// code page lacks are dropped.
void typed_keys(const char* text, const std::function<void(pc::KeyCode)>& deliver);

}  // namespace window
