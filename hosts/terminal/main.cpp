// kronobal: the game in the player's terminal.
#include "game/turn_loop.h"
#include "hosts/start/data_folder.h"
#include "hosts/terminal/session.h"
#include "model/color_schemes.h"
#include "screen/screen_font.h"

namespace {

// What the game highlights (its ~ marks) stands out in bold where there is no colour.
constexpr terminal::HighlightColors game_highlights = 1 << kronobal::narrative_colors.highlight_text |
                                                      1 << kronobal::list_colors.highlight_text |
                                                      1 << kronobal::exit_colors.highlight_text;

constexpr start::Program program = {
    .name = "kronobal", .summary = "Kronobal, a Czech text adventure, played in this terminal.", .plays_plain = true};

// The game, and what a recorded game that goes on needs of it.
const record::Game game = {.run = kronobal::run_game,
                           .restart = kronobal::start_over,
                           .won = [] { return kronobal::game_won != 0; },
                           .turn_screen = kronobal::shows_turn_screen,
                           .question = {.text_color = kronobal::narrative_colors.text,
                                        .highlight_color = kronobal::narrative_colors.highlight_text,
                                        .load_font = kronobal::load_screen_font}};

}  // namespace

int main(int argc, char** argv) {
    const start::Options options = start::launch(program, argc, argv);
    if (options.exit_status) return *options.exit_status;
    return terminal::play_in_terminal(game, game_highlights,
                                      {.record_path = options.record_path,
                                       .continue_path = options.continue_path,
                                       .look = record::LookAhead::replay,
                                       .keep = !options.no_save},
                                      options.plain);
}
