// What a key script's messages may quote of it. Key scripts are decoded with the PC's
// strict UTF-8 (pc::decode_utf8_byte), a byte at a time as they are read, and quoted as
// every program quotes what it was given.
#pragma once

#include "hosts/start/quoting.h"

namespace script {

using start::MESSAGE_QUOTE_CHARACTERS;
using start::quote_for_message;

}  // namespace script
