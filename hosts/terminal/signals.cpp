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
// Every signal whose default action ends the process, and that the game can let its main
// loop answer: the terminal is given back before the process ends by it. The real-time
// signals (SIGRTMIN to SIGRTMAX) end it too; they are added at install.
constexpr std::array<Watched, 17> watched = {{
    {SIGINT, END},
    {SIGTERM, END},
    {SIGHUP, END},
    {SIGUSR1, END},
    {SIGUSR2, END},
    {SIGALRM, END},
    {SIGPIPE, END},
    {SIGXCPU, END},
    {SIGXFSZ, END},
    {SIGVTALRM, END},
    {SIGPROF, END},
    {SIGIO, END},
    {SIGPWR, END},
    {SIGSTKFLT, END},
    {SIGWINCH, RESIZE},
    {SIGTSTP, SUSPEND},
    {SIGCONT, CONTINUED},
}};
// Faults cannot be returned to, and the rest dump core: the handler gives the terminal
// back itself and lets the signal strike. Ctrl-\ (SIGQUIT) is one of them.
constexpr std::array<int, 8> crash_signals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT, SIGSYS, SIGTRAP};
constexpr int MAX_REAL_TIME_SIGNALS = 32;

volatile sig_atomic_t pending = 0;
volatile sig_atomic_t ending = 0;  // the first signal that asked the game to end
int wake_pipe[2] = {-1, -1};
int crash_input_fd = -1;
int crash_output_fd = -1;
termios crash_mode{};
char crash_reset[256];
std::size_t crash_reset_length = 0;

std::array<struct sigaction, watched.size()> previous_watched{};
std::array<struct sigaction, crash_signals.size()> previous_crash{};
std::array<struct sigaction, MAX_REAL_TIME_SIGNALS> previous_real_time{};

int real_time_count() { return std::min(SIGRTMAX - SIGRTMIN + 1, MAX_REAL_TIME_SIGNALS); }

Event event_of(int signal) {
    for (const Watched& w : watched)
        if (w.signal == signal) return w.event;
    return END;  // a real-time signal
}

void note(int signal) {
    const int saved_errno = errno;
    const Event event = event_of(signal);
    pending = pending | event;
    if (event == END && ending == 0) ending = signal;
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
    for (int i = 0; i < real_time_count(); ++i) set_handler(SIGRTMIN + i, note, 0, previous_real_time[i]);
    for (std::size_t i = 0; i < crash_signals.size(); ++i)
        set_handler(crash_signals[i], crash, SA_RESETHAND, previous_crash[i]);
}

void uninstall() {
    for (std::size_t i = 0; i < watched.size(); ++i) sigaction(watched[i].signal, &previous_watched[i], nullptr);
    for (int i = 0; i < real_time_count(); ++i) sigaction(SIGRTMIN + i, &previous_real_time[i], nullptr);
    for (std::size_t i = 0; i < crash_signals.size(); ++i) sigaction(crash_signals[i], &previous_crash[i], nullptr);
}

int ending_signal() { return ending; }

void end_by(int signal) {
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal, &default_action, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal);
    // Only reached if the signal could not end the process.
    _exit(128 + signal);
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
    for (int i = 0; i < real_time_count(); ++i) sigaddset(&block, SIGRTMIN + i);
    sigprocmask(SIG_BLOCK, &block, &before);
    const unsigned events = static_cast<unsigned>(pending);
    pending = 0;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return events;
}

}  // namespace terminal::signals
