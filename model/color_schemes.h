// The colour pairs the game prints in: each text has a normal pair and a highlight pair,
// and every '~' of a text switches between them.
#pragma once

#include "pc/colors.h"

namespace kronobal {

struct ColorScheme {
    int text;
    int background;
    int highlight_text;
    int highlight_background;
};

// Headings, messages and narrative texts.
inline constexpr ColorScheme narrative_colors{pc::GREEN, pc::BLACK, pc::YELLOW, pc::BLACK};
// Object names in lists.
inline constexpr ColorScheme list_colors{pc::CYAN, pc::BLACK, pc::LIGHT_RED, pc::BLACK};
// The exit labels.
inline constexpr ColorScheme exit_colors{pc::LIGHT_BLUE, pc::BLACK, pc::LIGHT_RED, pc::BLACK};

}  // namespace kronobal
