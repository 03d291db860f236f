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
#include "hosts/terminal/curses_display.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/painter.h"
#include "hosts/terminal/plain_display.h"
#include "hosts/terminal/signals.h"
#include "hosts/terminal/terminal_codes.h"
#include "hosts/terminal/terminal_host.h"
#include "pc/machine.h"

namespace terminal {

namespace {

// The line that says why the game plays in plain lines when TERM names no terminal known here.
std::string plain_lines_notice() {
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == 0)
        return "kronobal: TERM is not set, so the game plays in plain lines; for the full screen set it, as in "
               "TERM=xterm-256color kronobal\n";
    return "kronobal: this system has no terminfo entry for TERM '" + start::quote_for_message(name) +
           "', so the game plays in plain lines; for the full screen install one or run TERM=xterm-256color "
           "kronobal\n";
}

// Plays the game on `display`, recorded as `recorded` says. `give_back` is called however
// the game ends, told whether the game came to its own end (and not a signal, the end of
// the input or an error in the middle of whatever it was doing).
template <typename GiveBack>
int run_on(Display& display, record::RecordedPlay& recorded, GiveBack give_back) {
    TerminalHost host(display, STDIN_FILENO);
    int status = 0;
    try {
        status = recorded.play(host);
    } catch (...) {
        give_back(false);
        throw;
    }
    give_back(!host.ended_game());
    recorded.report_stop();
    return status;
}

int play_with_curses(HighlightColors highlights, record::RecordedPlay& recorded, const termios& original) {
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) return -1;
    configure_curses();
    take_flow_control_keys(STDIN_FILENO);
    fit_to_terminal(STDOUT_FILENO);
    signals::set_crash_reset(crash_reset_sequence());
    const ColorSupport colors = start_colors();
    // Curses sets the terminal up (the alternate screen, the keypad) in its first refresh;
    // from then on the painter draws, and curses' own screen stays blank and untouched.
    refresh();
    Painter painter(colors, highlights, glyphs_for_locale(), terminfo_codes(STDOUT_FILENO), STDOUT_FILENO);
    CursesDisplay display(painter, STDOUT_FILENO, STDIN_FILENO);
    give_back_setup_memory();
    return run_on(display, recorded, [&](bool) {
        display.leave();
        endwin();
        delscreen(screen);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
    });
}

int play_plain(record::RecordedPlay& recorded, const termios& original) {
    signals::set_crash_reset("");
    PlainDisplay display(STDIN_FILENO, STDOUT_FILENO, original);
    return run_on(display, recorded, [&](bool game_ended_itself) {
        // What the game wrote after its last wait for a key; but never letters in flight,
        // stopped where a signal found them.
        if (game_ended_itself) display.screen_still(pc::machine().screen);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
    });
}

}  // namespace

int play_in_terminal(const record::Game& game, HighlightColors highlights, const record::RecordFile& file, bool plain) {
    // Plain lines go to a pipe or a file and take keys from one; the full screen needs a terminal.
    if (!plain && (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))) {
        std::fputs("kronobal: standard input and output must be a terminal; for scripted play use kronobal-script\n",
                   stderr);
        return 1;
    }
    std::setlocale(LC_CTYPE, "");  // the characters the terminal takes; nothing else
    // Without a description of the terminal that can place the cursor (TERM dumb, unknown
    // or unset), the game is played in plain lines.
    const TerminalDescription description =
        plain ? TerminalDescription::cannot_place : describe_terminal(STDOUT_FILENO);
    plain = description != TerminalDescription::usable;

    record::RecordedPlay recorded("kronobal", file, game);
    if (recorded.refusal() != 0) return recorded.refusal();
    // Plain lines by choice (--plain, TERM=dumb) go without a word; by a TERM this system
    // does not know, the player learns why the game looks so and how to have the full screen.
    if (description == TerminalDescription::not_described) std::fputs(plain_lines_notice().c_str(), stderr);

    termios original{};
    tcgetattr(STDIN_FILENO, &original);
    signals::install(STDIN_FILENO, STDOUT_FILENO, original);
    int status = plain ? -1 : play_with_curses(highlights, recorded, original);
    // A terminal that curses could not take after all is played plain too.
    if (status < 0 && !signals::ending_signal()) status = play_plain(recorded, original);
    signals::uninstall();
    // Ended by a signal: the parent (a shell, a service manager) learns which one. A signal
    // before the game began leaves no record file behind.
    if (const int signal = signals::ending_signal()) {
        recorded.remove_unplayed_file();
        signals::end_by(signal);
    }
    return status;
}

}  // namespace terminal
