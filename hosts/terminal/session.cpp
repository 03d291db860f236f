#include "hosts/terminal/session.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "hosts/record/recording_host.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/painter.h"
#include "hosts/terminal/signals.h"
#include "hosts/terminal/terminal_codes.h"
#include "hosts/terminal/terminal_host.h"
#include "pc/machine.h"

namespace terminal {

int play_in_terminal(const std::function<int()>& game, HighlightColors highlights, const std::string& record_path) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("kronobal: standard input and output must be a terminal; for scripted play use kronobal-script\n",
                   stderr);
        return 1;
    }
    std::setlocale(LC_CTYPE, "");  // the characters the terminal takes; nothing else
    auto cannot_drive = [] {
        const char* term = std::getenv("TERM");
        std::fprintf(stderr, "kronobal: cannot drive this terminal (TERM=%s)\n", term != nullptr ? term : "");
        return 1;
    };
    if (!terminal_usable(STDOUT_FILENO)) return cannot_drive();

    int record_fd = -1;
    if (!record_path.empty()) {
        std::string why;
        record_fd = record::create_record_file(record_path, why);
        if (record_fd < 0) {
            std::fprintf(stderr, "kronobal: cannot record to %s: %s\n", record_path.c_str(), why.c_str());
            return record::EXIT_CANT_CREATE;
        }
    }

    termios original{};
    tcgetattr(STDIN_FILENO, &original);
    signals::install(STDIN_FILENO, STDOUT_FILENO, original);
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        signals::uninstall();
        if (const int signal = signals::ending_signal()) signals::end_by(signal);
        return cannot_drive();
    }
    Painter* painting = nullptr;
    auto give_back = [&] {
        if (painting != nullptr) painting->leave();
        endwin();
        delscreen(screen);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &original);
        signals::uninstall();
    };
    configure_curses();
    take_flow_control_keys(STDIN_FILENO);
    fit_to_terminal(STDOUT_FILENO);
    signals::set_crash_reset(crash_reset_sequence());

    const ColorSupport colors = start_colors();
    // Curses sets the terminal up (the alternate screen, the keypad) in its first refresh;
    // from then on the painter draws, and curses' own screen stays blank and untouched.
    refresh();
    Painter painter(colors, highlights, glyphs_for_locale(), terminfo_codes(STDOUT_FILENO), STDOUT_FILENO);
    painting = &painter;
    TerminalHost host(painter, STDIN_FILENO, STDOUT_FILENO);
    std::optional<record::RecordingHost> recording;
    if (record_fd >= 0) recording.emplace(host, record_fd);

    int status = 0;
    try {
        status = pc::run_machine(recording ? static_cast<pc::Host&>(*recording) : host, game);
    } catch (...) {
        give_back();
        throw;
    }
    give_back();
    if (recording && !recording->error().empty())
        std::fprintf(stderr, "kronobal: the recording stopped: %s\n", recording->error().c_str());
    // Ended by a signal: the parent (a shell, a service manager) learns which one.
    if (const int signal = signals::ending_signal()) signals::end_by(signal);
    return status;
}

}  // namespace terminal
