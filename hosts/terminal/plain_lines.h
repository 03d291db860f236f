// The game as plain lines of text, for screen readers, braille displays, serial lines, an
// editor's shell buffer and pipes: no escape sequence at all. Whenever the screen stands
// still, what the game has written since, as hosts/news says it, in UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "hosts/news/screen_news.h"
#include "pc/text_screen.h"

namespace terminal {

class PlainLines {
   public:
    // What is new on `screen` (news::ScreenNews::look), each line ending in a line break;
    // an empty line between paragraphs. `keys_read`: the keys the game has read so far.
    const std::string& new_lines(const pc::TextScreen& screen, std::uint64_t keys_read);

   private:
    news::ScreenNews news_;
    std::string out_;
};

}  // namespace terminal
