#include "hosts/terminal/colors.h"

#include <array>

namespace terminal {

namespace {

// Indexed by the PC colour 0-7: black, blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<short, 8> curses_of_pc = {0, 4, 2, 6, 1, 5, 3, 7};

// Pairs needed for every text colour on every background, plus pair 0 which curses keeps.
constexpr int PAIRS_FOR_SIXTEEN = 16 * 8 + 1;

}  // namespace

ColorSupport color_support(const char* no_color, bool has_colors, int colors, int color_pairs) {
    if (no_color != nullptr && no_color[0] != 0) return ColorSupport::none;
    if (!has_colors || colors < 8) return ColorSupport::none;
    return colors >= 16 && color_pairs >= PAIRS_FOR_SIXTEEN ? ColorSupport::sixteen : ColorSupport::eight;
}

short curses_color(int pc_color) { return curses_of_pc[pc_color & 7]; }

TerminalStyle terminal_style(int text_color, int background, ColorSupport support, HighlightColors highlights) {
    text_color &= 15;
    background &= 7;
    switch (support) {
        case ColorSupport::sixteen:
            return {.foreground = static_cast<short>(curses_color(text_color) + (text_color & 8)),
                    .background = curses_color(background)};
        case ColorSupport::eight:
            return {.foreground = curses_color(text_color),
                    .background = curses_color(background),
                    .bold = text_color >= 8};
        case ColorSupport::none: break;
    }
    return {.bold = ((highlights >> text_color) & 1) != 0, .reverse = background != 0};
}

}  // namespace terminal
