#include "hosts/terminal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace terminal::signals {

namespace {

struct Watched {
    int signal;
    Event event;
};
constexpr std::array<Watched, 6> watched = {{
    {SIGINT, END},
    {SIGTERM, END},
    {SIGHUP, END},
    {SIGWINCH, RESIZE},
    {SIGTSTP, SUSPEND},
    {SIGCONT, CONTINUED},
}};
// Ctrl-\ (SIGQUIT) dumps core like a crash, so it gets the terminal back like one.
constexpr std::array<int, 6> crash_signals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};

volatile sig_atomic_t pending = 0;
int wake_pipe[2] = {-1, -1};
int crash_input_fd = -1;
int crash_output_fd = -1;
termios crash_mode{};
char crash_reset[256];
std::size_t crash_reset_length = 0;

std::array<struct sigaction, watched.size()> previous_watched{};
std::array<struct sigaction, crash_signals.size()> previous_crash{};

void note(int signal) {
    const int saved_errno = errno;
    for (const Watched& w : watched)
        if (w.signal == signal) pending = pending | w.event;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wake_pipe[1], &byte, 1);
    errno = saved_errno;
}

void crash(int signal) {
    tcsetattr(crash_input_fd, TCSANOW, &crash_mode);
    [[maybe_unused]] const ssize_t written = write(crash_output_fd, crash_reset, crash_reset_length);
    // SA_RESETHAND has put the default action back; it strikes once this handler returns
    // (a fault re-executes the faulting instruction).
    raise(signal);
}

void set_handler(int signal, void (*handler)(int), int flags, struct sigaction& previous) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler == SIG_IGN && signal != SIGWINCH && signal != SIGCONT) return;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void install(int input_fd, int output_fd, const termios& original) {
    crash_input_fd = input_fd;
    crash_output_fd = output_fd;
    crash_mode = original;
    if (wake_pipe[0] < 0 && pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) wake_pipe[0] = wake_pipe[1] = -1;
    for (std::size_t i = 0; i < watched.size(); ++i) set_handler(watched[i].signal, note, 0, previous_watched[i]);
    for (std::size_t i = 0; i < crash_signals.size(); ++i)
        set_handler(crash_signals[i], crash, SA_RESETHAND, previous_crash[i]);
}

void uninstall() {
    for (std::size_t i = 0; i < watched.size(); ++i) sigaction(watched[i].signal, &previous_watched[i], nullptr);
    for (std::size_t i = 0; i < crash_signals.size(); ++i) sigaction(crash_signals[i], &previous_crash[i], nullptr);
}

void set_crash_reset(const std::string& sequence) {
    crash_reset_length = std::min(sequence.size(), sizeof crash_reset);
    std::memcpy(crash_reset, sequence.data(), crash_reset_length);
}

int wake_fd() { return wake_pipe[0]; }

unsigned take_events() {
    char drained[64];
    while (wake_pipe[0] >= 0 && read(wake_pipe[0], drained, sizeof drained) > 0) {
    }
    // Read and clear with the watched signals blocked, so none slips in between.
    sigset_t block, before;
    sigemptyset(&block);
    for (const Watched& w : watched) sigaddset(&block, w.signal);
    sigprocmask(SIG_BLOCK, &block, &before);
    const unsigned events = static_cast<unsigned>(pending);
    pending = 0;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return events;
}

}  // namespace terminal::signals
