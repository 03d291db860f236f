#include "hosts/terminal/terminal_host.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "hosts/shell/shell.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/key_input.h"
#include "hosts/terminal/signals.h"

namespace terminal {

namespace {

// A hung-up terminal keeps reporting input that is not there; a live one never does for
// long. This many reports in a row, with nothing read, mean the terminal has gone.
constexpr int HUNG_UP_AFTER_EMPTY_READS = 3;

}  // namespace

TerminalHost::TerminalHost(Painter& painter, int input_fd, int output_fd)
    : painter_(painter), input_fd_(input_fd), output_fd_(output_fd) {}

void TerminalHost::present(const pc::TextScreen& screen) {
    last_screen_ = &screen;
    painter_.present(screen);
}

std::int64_t TerminalHost::monotonic_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::int64_t TerminalHost::calendar_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

pc::TimeOfDay TerminalHost::time_of_day() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

void TerminalHost::take_back_terminal() {
    fit_to_terminal(output_fd_);
    painter_.invalidate();
    if (last_screen_ != nullptr) painter_.present(*last_screen_);
}

void TerminalHost::handle_signals() {
    const unsigned events = signals::take_events() | deferred_signals_;
    deferred_signals_ = 0;
    if (events & signals::END) throw pc::GameInterrupted{0};
    if (events & signals::SUSPEND) {
        def_prog_mode();
        endwin();
        shell::stop_process();
        // The SIGCONT that woke us, and a resize meanwhile, are dealt with just below.
        deferred_signals_ |= signals::take_events() & ~(signals::CONTINUED | signals::RESIZE);
    }
    // Stopped or resized, the terminal may have a new size and other contents.
    if (events & (signals::SUSPEND | signals::CONTINUED | signals::RESIZE)) take_back_terminal();
}

void TerminalHost::release_held_keys(pc::Keyboard& keyboard) {
    while (pc::has_key(held_)) pc::push_key(keyboard, pc::pop_key(held_));
}

void TerminalHost::deliver(pc::KeyCode key, pc::Keyboard& keyboard) {
    if (!painter_.fits()) {
        pc::push_key(held_, key);
        return;
    }
    release_held_keys(keyboard);
    pc::push_key(keyboard, key);
}

bool TerminalHost::read_keys(pc::Keyboard& keyboard) {
    const NextInput next = []() -> std::optional<TerminalInput> {
        wint_t code = 0;
        const int kind = wget_wch(stdscr, &code);
        if (kind == ERR) return std::nullopt;
        return TerminalInput{.function_key = kind == KEY_CODE_YES, .code = static_cast<std::uint32_t>(code)};
    };
    return decode_keys(next, [&](pc::KeyCode key) { deliver(key, keyboard); });
}

bool TerminalHost::wait_for_activity(int timeout_ms) {
    pollfd watched[2] = {{.fd = input_fd_, .events = POLLIN, .revents = 0},
                         {.fd = signals::wake_fd(), .events = POLLIN, .revents = 0}};
    const int ready = poll(watched, 2, timeout_ms);
    if (ready <= 0) {
        if (ready == 0) readable_but_empty_ = 0;
        return ready == 0 || errno == EINTR;
    }
    const short input = watched[0].revents;
    if (input & (POLLHUP | POLLERR | POLLNVAL)) return false;
    if (input & POLLIN) {
        int waiting = 0;
        if (ioctl(input_fd_, FIONREAD, &waiting) != 0 || waiting == 0)
            return ++readable_but_empty_ < HUNG_UP_AFTER_EMPTY_READS;
    }
    readable_but_empty_ = 0;
    return true;
}

void TerminalHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    const std::int64_t deadline = monotonic_ms() + (why == pc::Wait::pause && timeout_ms > 0 ? timeout_ms : 0);
    for (;;) {
        handle_signals();
        if (read_keys(keyboard)) readable_but_empty_ = 0;
        if (painter_.fits()) release_held_keys(keyboard);
        int wait_ms = 0;
        switch (why) {
            case pc::Wait::key_read:
                if (pc::has_key(keyboard)) return;
                wait_ms = -1;
                break;
            case pc::Wait::pause:
                wait_ms = static_cast<int>(deadline - monotonic_ms());
                if (wait_ms <= 0) return;
                break;
            case pc::Wait::key_test:
            case pc::Wait::collect: return;
        }
        if (!wait_for_activity(wait_ms)) throw pc::GameInterrupted{0};
    }
}

bool TerminalHost::run_shell() {
    const std::string interpreter = shell::choose_shell(std::getenv("SHELL"));
    def_prog_mode();
    endwin();
    const bool started = shell::run_and_wait(interpreter);
    // A Ctrl-Z meant for the shell is not one for the game; an ending or a resize is.
    deferred_signals_ |= signals::take_events() & ~signals::SUSPEND;
    take_back_terminal();
    return started;
}

}  // namespace terminal
