// Key scripts: the keys a scripted game is played with, written as text.
//
// Every character is the key that types it (Czech letters as their Kamenicky codes, alpha
// as 224); spaces, tabs and line breaks between keys are ignored; '#' starts a comment to
// the end of the line; named keys stand in angle brackets: <Space>, <Enter>, <Esc>, <Tab>,
// <Backspace>, <Up>, <Down>, <Left>, <Right>, <F1>-<F10>, <Alt-X>, <Ctrl-X>, <lt>, <#>,
// and <0xHHHH> for any whole key code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pc/keyboard.h"

namespace script {

struct KeyScript {
    std::vector<pc::KeyCode> keys;
    std::string error;  // empty when the whole text was understood
};

KeyScript parse_key_script(const std::string& text);

// The key code of one name as it stands between the brackets, if it is one.
std::optional<pc::KeyCode> named_key(const std::string& name);

}  // namespace script
