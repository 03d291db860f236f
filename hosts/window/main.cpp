// kronobal-vga: the game in a desktop window, drawn in its own font as the VGA drew it.
#include "game/turn_loop.h"
#include "hosts/start/data_folder.h"
#include "hosts/window/session.h"
#include "model/color_schemes.h"
#include "screen/screen_font.h"

namespace {

constexpr start::Program program = {
    .name = "kronobal-vga", .summary = "Kronobal, a Czech text adventure, in a window as the PC's VGA card drew it."};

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
    return window::play_in_window(game, {.record_path = options.record_path,
                                         .continue_path = options.continue_path,
                                         .look = record::LookAhead::replay,
                                         .keep = !options.no_save});
}
