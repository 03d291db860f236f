// The terminal's own background colour, asked of it once: on a terminal that clears only
// in its default background (no `bce`), knowing that the default shows black lets the
// game clear where it would otherwise write every black blank as a space.
#pragma once

#include <optional>
#include <string_view>

namespace terminal {

// The question (an operating system command, ended by the string terminator). A terminal
// that does not know it says nothing.
inline constexpr std::string_view BACKGROUND_QUESTION = "\033]11;?\033\\";

// From the text of a terminal's operating system command (between ESC ] and its end):
// whether it answers the question with a colour that shows as the PC's black, every
// channel of "rgb:R/G/B" (one to four hex digits each) under a sixteenth of its range;
// nothing when it is no such answer.
std::optional<bool> background_is_black(std::string_view command);

}  // namespace terminal
