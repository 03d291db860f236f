// Byte <-> Unicode for the two character sets a cell can be drawn in: the game's font
// (Kamenicky) and the PC's built-in set (CP437). Every host uses these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pc/text_screen.h"

namespace pc {

// The Unicode character a cell holding `byte` shows with `font` loaded; control codes are
// their screen pictures and byte 0 is a blank.
char32_t cell_unicode(std::uint8_t byte, Font font);

// The Kamenicky byte of a character, or -1 when the code page has no such character.
int kamenicky_from_unicode(char32_t code);

void append_utf8(std::string& out, char32_t code);

// Decodes the UTF-8 character at text[at], advancing at; returns U+FFFD for a malformed one.
char32_t next_utf8(const std::string& text, std::size_t& at);

}  // namespace pc
