// The PC's 16 text colours and 8 backgrounds on the terminal's colours. The terminal's
// own palette is never changed: PC colours go to the terminal colours of the same name.
#pragma once

#include <cstdint>

namespace terminal {

// The PC text colours that a game uses for its highlights, one bit per colour 0-15: a
// terminal without colour shows them in bold. The game names them; the host only draws.
using HighlightColors = std::uint16_t;

enum class ColorSupport {
    none,     // NO_COLOR, or a terminal without colour: monochrome, highlights in bold
    eight,    // 8 colours: the bright PC text colours as bold
    sixteen,  // 16 colours or more: every PC colour as itself
};

// `no_color` is the NO_COLOR variable (null when unset); set and non-empty, it wins.
ColorSupport color_support(const char* no_color, bool has_colors, int colors, int color_pairs);

// In four bytes, so that the writer's pictures of the screen take eight a cell: the game
// draws in the 16 colours only.
struct TerminalStyle {
    short foreground : 8 = -1;  // curses colour number, -1: the terminal's default
    short background : 8 = -1;
    bool bold : 1 = false;
    bool reverse : 1 = false;
    bool operator==(const TerminalStyle&) const = default;
};
static_assert(sizeof(TerminalStyle) == 4);

// The curses colour of a PC colour 0-7: the PC counts blue, green, cyan, red...; curses
// red, green, yellow, blue...
short curses_color(int pc_color);

TerminalStyle terminal_style(int text_color, int background, ColorSupport support, HighlightColors highlights);

}  // namespace terminal
