#include "hosts/terminal/curses_display.h"

#include <curses.h>

#include "hosts/terminal/curses_setup.h"

namespace terminal {

void CursesDisplay::give_terminal_away() {
    painter_.leave();
    def_prog_mode();
    endwin();
}

void CursesDisplay::take_terminal_back(const pc::TextScreen* screen) {
    fit_to_terminal(output_fd_);
    // Curses puts its modes back and clears; the painter then draws everything again.
    refresh();
    painter_.invalidate();
    if (screen != nullptr) painter_.present(*screen);
}

std::optional<TerminalInput> CursesDisplay::next_input() {
    wint_t code = 0;
    const int kind = wget_wch(stdscr, &code);
    if (kind == ERR) return std::nullopt;
    return TerminalInput{.function_key = kind == KEY_CODE_YES, .code = static_cast<std::uint32_t>(code)};
}

}  // namespace terminal
