// The signals the terminal game answers. Handlers only note the signal and wake the game
// through a pipe; the game acts on them in its next wait for input. Crash signals are the
// exception: the process is going down, so the handler gives the terminal back with
// async-signal-safe calls and lets the signal take its course.
#pragma once

#include <termios.h>

#include <string>

namespace terminal::signals {

enum Event : unsigned {
    END = 1,        // SIGINT, SIGTERM, SIGHUP and every other signal whose default ends the
                    // process (SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU, real-time...): end the game cleanly
    RESIZE = 2,     // SIGWINCH
    SUSPEND = 4,    // SIGTSTP (Ctrl-Z): stop once the terminal is given back
    CONTINUED = 8,  // SIGCONT: stopped from outside and continued, redraw
};

// Installs every handler. `original` is the terminal's mode before the game touched it,
// which a crash puts back on `input_fd` before writing the reset to `output_fd`. Signals
// ignored at start (nohup, a shell without job control) stay ignored.
void install(int input_fd, int output_fd, const termios& original);

// Restores the dispositions found at install.
void uninstall();

// The first signal that asked the game to end (an END event), 0 while none has.
int ending_signal();

// Ends the process by `signal` with its default action, as if no handler had been there,
// so that the parent learns what ended it. Call once the terminal has been given back.
[[noreturn]] void end_by(int signal);

// What a crash writes to the terminal after restoring its mode: leave the alternate
// screen, show the cursor, reset the attributes.
void set_crash_reset(const std::string& sequence);

// Readable while an event is pending; -1 before install.
int wake_fd();

// The pending events, which are cleared.
unsigned take_events();

}  // namespace terminal::signals
