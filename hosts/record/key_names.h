// The names keys have in a key script, both ways: what kronobal-script reads and what a
// recorded game is written with. One table, so that a recording always reads back.
#pragma once

#include <optional>
#include <string>

#include "pc/keyboard.h"

namespace record {

// The key code of one name as it stands between the brackets (<Enter>, <F3>, <Alt-X>,
// <Ctrl-X>, <lt>, <#>, <0xHHHH>...), if it is one.
std::optional<pc::KeyCode> named_key(const std::string& name);

// How a key script writes `key`, UTF-8: the character it types (a Czech letter too) when
// that character's key is the one pressed, else its name in angle brackets, <0xHHHH>
// where no name fits. Reading it back gives `key` again, whatever the code.
std::string key_text(pc::KeyCode key);

}  // namespace record
