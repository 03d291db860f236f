// The browser's key events as PC key codes. A keydown event names its key twice: `key`,
// what the player's layout makes of it ("ArrowUp", "F1", "e", "č"), and `code`, the place
// on the keyboard ("KeyE"). Characters come from `key`, so that the layout decides them;
// Alt with a letter from `code`, as the PC knew it by its place. Ctrl is the browser's:
// the game has no use for it, and Ctrl+R, Ctrl+W and the like must keep working.
#pragma once

#include <optional>
#include <string_view>

#include "pc/keyboard.h"

namespace web {

struct Modifiers {
    bool alt = false;        // the left Alt, or a right one that is not AltGr
    bool ctrl = false;       // Ctrl, or the Command key of a Mac
    bool alt_graph = false;  // AltGr (or Ctrl+Alt standing for it): it types characters
};

// The PC key of one keydown: the arrows, Esc, Enter, Backspace, Tab, F1-F10, Alt with a
// letter, and every character of the game's code page (ASCII as the US key that
// types it, a Czech letter as its Kamenicky code). Nothing for anything else, which the
// browser may then keep for itself (F11, F12, Ctrl with anything).
std::optional<pc::KeyCode> browser_key(std::string_view key, std::string_view code, Modifiers modifiers);

}  // namespace web
