// The game as plain lines of text, for screen readers, braille displays, serial lines and
// an editor's shell buffer: no escape sequence at all. Whenever the game waits for a key,
// the lines of the screen that are new since the last wait, top to bottom, in UTF-8.
#pragma once

#include <array>
#include <string>

#include "pc/text_screen.h"

namespace terminal {

class PlainLines {
   public:
    // The lines of `screen` that were not there at the last call, each ending in a line
    // break: the lines scrolled in or changed, trailing blanks dropped. A screen cleared and
    // written anew starts with one empty line; a blank screen after text is that line alone.
    const std::string& new_lines(const pc::TextScreen& screen);

   private:
    using Rows = std::array<std::string, pc::SCREEN_ROWS>;
    Rows shown_;  // as of the last call
    Rows rows_;
    std::string out_;
};

}  // namespace terminal
