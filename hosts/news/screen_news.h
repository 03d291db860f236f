// What is new on the PC's screen, for a player who hears the game instead of seeing it:
// the terminal's plain lines and the page's live region both ask here, so that both say
// the same. At each moment the screen stands still (pc::Host::screen_still) a reader asks
// for the lines the game has written since it last asked, in reading order:
// - every line the game wrote, even the same text on the same row again: a turn screen is
//   said whole each time it is drawn, its headings and menu line included;
// - a line that only moved up, the screen rolling under it, is not said again;
// - a line already said since the game last read a key is not said again until it reads
//   one: a title or credits that go round until a key comes are said once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "pc/text_screen.h"

namespace news {

class ScreenNews {
   public:
    // The lines written on `screen` since the last call, top to bottom, as said_row makes
    // them, with an empty line between paragraphs: before this call's lines when something
    // was said before, and between two lines that do not stand on rows next to each other.
    // Nothing at all when nothing new has text. `keys_read` is the count of keys the game
    // has read (pc::Machine::keys_read). Valid until the next call.
    const std::vector<std::string>& look(const pc::TextScreen& screen, std::uint64_t keys_read);

   private:
    std::uint64_t seen_serial_ = 0;  // the screen's write serial at the last look
    std::uint64_t keys_read_ = 0;
    std::vector<std::pair<int, std::string>> heard_;  // rows and lines said since that key
    bool said_before_ = false;
    std::vector<std::string> lines_;
};

// Row `row` (from 1) as it is said: UTF-8 in the font now loaded, without the blanks at
// either end; text in its own background colour, hidden on the PC, is a blank here too; a
// menu's leader dots (four or more) are said as " – ", the story's three dots stay.
std::string said_row(const pc::TextScreen& screen, int row);

}  // namespace news
