// kronobal: the game in the player's terminal.
#include "game/color_schemes.h"
#include "game/turn_loop.h"
#include "hosts/terminal/session.h"

namespace {

// What the game highlights (its ~ marks) stands out in bold where there is no colour.
constexpr terminal::HighlightColors game_highlights = 1 << kronobal::narrative_colors.highlight_text |
                                                      1 << kronobal::list_colors.highlight_text |
                                                      1 << kronobal::exit_colors.highlight_text;

}  // namespace

int main() { return terminal::play_in_terminal(kronobal::run_game, game_highlights); }
