#include "hosts/terminal/session.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "hosts/record/recorded_play.h"
#include "hosts/record/recording_host.h"
#include "hosts/start/quoting.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/painter.h"
#include "hosts/terminal/signals.h"
#include "hosts/terminal/terminal_host.h"

namespace terminal {

int play_in_terminal(const record::Game& game, HighlightColors highlights, const record::RecordFile& file) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("kronobal: standard input and output must be a terminal; for scripted play use kronobal-script\n",
                   stderr);
        return 1;
    }
    std::setlocale(LC_CTYPE, "");  // the characters the terminal takes; nothing else
    auto cannot_drive = [] {
        const char* term = std::getenv("TERM");
        std::fprintf(stderr, "kronobal: cannot drive this terminal (TERM=%s)\n",
                     start::quote_for_message(term != nullptr ? term : "").c_str());
        return 1;
    };
    if (!terminal_usable(STDOUT_FILENO)) return cannot_drive();

    record::RecordedPlay recorded("kronobal", file, game);
    if (recorded.refusal() != 0) return recorded.refusal();

    termios original{};
    tcgetattr(STDIN_FILENO, &original);
    signals::install(STDIN_FILENO, STDOUT_FILENO, original);
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        signals::uninstall();
        recorded.remove_unplayed_file();
        if (const int signal = signals::ending_signal()) signals::end_by(signal);
        return cannot_drive();
    }
    auto give_back = [&] {
        endwin();
        delscreen(screen);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
        signals::uninstall();
    };
    configure_curses();
    take_flow_control_keys(STDIN_FILENO);
    fit_to_terminal(STDOUT_FILENO);
    signals::set_crash_reset(crash_reset_sequence());

    Painter painter(start_colors(), highlights, glyphs_for_locale());
    TerminalHost host(painter, STDIN_FILENO, STDOUT_FILENO);

    int status = 0;
    try {
        status = recorded.play(host);
    } catch (...) {
        give_back();
        throw;
    }
    give_back();
    recorded.report_stop();
    // Ended by a signal: the parent (a shell, a service manager) learns which one.
    if (const int signal = signals::ending_signal()) signals::end_by(signal);
    return status;
}

}  // namespace terminal
