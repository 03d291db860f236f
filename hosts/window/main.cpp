// kronobal-vga: the game in a desktop window, drawn in its own font as the VGA drew it.
#include "game/turn_loop.h"
#include "hosts/shell/shell.h"
#include "hosts/start/command_line.h"
#include "hosts/start/data_folder.h"
#include "hosts/window/session.h"

namespace {

constexpr start::Program program = {
    .name = "kronobal-vga", .summary = "Kronobal, a Czech text adventure, in a window as the PC's VGA card drew it."};

}  // namespace

int main(int argc, char** argv) {
    const start::Options options = start::read_command_line(program, argc, argv);
    if (options.exit_status) return *options.exit_status;
    const std::string player = start::player_directory();
    const bool moved = start::enter_data_folder(player);
    if (moved) shell::set_start_directory(player);
    const std::string record_path = moved ? start::seen_from(player, options.record_path) : options.record_path;
    return window::play_in_window(kronobal::run_game, record_path);
}
