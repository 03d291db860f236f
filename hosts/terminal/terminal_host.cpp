#include "hosts/terminal/terminal_host.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <span>

#include "hosts/shell/shell.h"
#include "hosts/terminal/key_input.h"
#include "hosts/terminal/signals.h"

namespace terminal {

namespace {

timespec nanoseconds_as_timespec(std::int64_t ns) {
    return {.tv_sec = static_cast<time_t>(ns / 1000000000), .tv_nsec = static_cast<long>(ns % 1000000000)};
}

// A hung-up terminal keeps reporting input that is not there; a live one never does for
// long. This many reports in a row, with nothing read, mean the terminal has gone.
constexpr int HUNG_UP_AFTER_EMPTY_READS = 3;

// The clock pauses are measured against, to the nanosecond, so that a pause ends on its
// very millisecond.
std::int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

TerminalHost::TerminalHost(Display& display, int input_fd)
    : display_(display), input_fd_(input_fd), keys_on_demand_(isatty(input_fd) == 0) {}

void TerminalHost::end_game() {
    ended_game_ = true;
    throw pc::GameInterrupted{0};
}

void TerminalHost::present(const pc::TextScreen& screen) {
    last_screen_ = &screen;
    display_.present(screen);
    // Held for the terminal's answer while the game draws on without waiting (catching up
    // on its pauses): the answer may be there already. Keys read with it wait for the
    // game's next look at the keyboard.
    if (display_.held_frame_due_ms() < 0 || !input_waiting()) return;
    decode_keys([this] { return display_.next_input(); }, [this](pc::KeyCode key) { pc::push_key(held_, key); },
                answers());
    display_.present(screen);
}

bool TerminalHost::input_waiting() const {
    pollfd input{.fd = input_fd_, .events = POLLIN, .revents = 0};
    return poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0;
}

void TerminalHost::screen_still(const pc::TextScreen& screen) { display_.screen_still(screen); }

std::int64_t TerminalHost::monotonic_ms() { return monotonic_ns() / 1000000; }

std::int64_t TerminalHost::calendar_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

void TerminalHost::take_back_terminal() { display_.take_terminal_back(last_screen_); }

void TerminalHost::handle_signals() {
    const unsigned events = signals::take_events() | deferred_signals_;
    deferred_signals_ = 0;
    if (events & signals::END) end_game();
    if (events & signals::SUSPEND) {
        display_.give_terminal_away();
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
    if (!display_.fits()) {
        pc::push_key(held_, key);
        return;
    }
    release_held_keys(keyboard);
    pc::push_key(keyboard, key);
}

bool TerminalHost::read_keys(pc::Keyboard& keyboard) {
    const NextInput next = [this] { return display_.next_input(); };
    return decode_keys(
        next, [&](pc::KeyCode key) { deliver(key, keyboard); }, answers());
}

// A frame held back for a slow line is drawn once it is due, as the screen is by then.
void TerminalHost::show_held_frame() {
    const std::int64_t due = display_.held_frame_due_ms();
    if (due >= 0 && due <= monotonic_ms() && last_screen_ != nullptr) display_.present(*last_screen_);
}

// Waits for input, a signal or the timeout (null: no timeout). Notes whether the input has
// bytes to read, so that the keys are read only when there are some.
bool TerminalHost::wait_for_activity(const timespec* timeout) {
    pollfd watched[2] = {{.fd = input_fd_, .events = POLLIN, .revents = 0},
                         {.fd = signals::wake_fd(), .events = POLLIN, .revents = 0}};
    const int ready = ppoll(watched, 2, timeout, nullptr);
    if (ready <= 0) {
        if (ready == 0) readable_but_empty_ = 0;
        return ready == 0 || errno == EINTR;
    }
    if (watched[1].revents & POLLIN) signals::drain_wake_fd();
    const short input = watched[0].revents;
    if (input & (POLLHUP | POLLERR | POLLNVAL)) return false;
    if (input & POLLIN) {
        int waiting = 0;
        if (ioctl(input_fd_, FIONREAD, &waiting) != 0 || waiting == 0)
            return ++readable_but_empty_ < HUNG_UP_AFTER_EMPTY_READS;
        input_ready_ = true;
    }
    readable_but_empty_ = 0;
    return true;
}

// A wake-up costs one poll: the keys are read only when the poll saw some, and the signals
// looked at only when a handler noted one. A pause ends on the very millisecond the game's
// clock reaches its end, not up to a millisecond later.
void TerminalHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    const std::int64_t deadline_ns =
        (monotonic_ms() + (why == pc::Wait::pause && timeout_ms > 0 ? timeout_ms : 0)) * 1000000;
    bool looked = false;
    // A look for a key, and the moment keys are thrown away (the title and the intro done),
    // find the screen settled too: no letter in flight. A read has said so already.
    if ((why == pc::Wait::key_test || why == pc::Wait::collect) && last_screen_ != nullptr)
        display_.screen_still(*last_screen_);
    if (keys_on_demand_) return wait_for_streamed_keys(why, deadline_ns, keyboard);
    for (;;) {
        handle_signals();
        if (input_ready_) {
            input_ready_ = false;
            if (read_keys(keyboard)) readable_but_empty_ = 0;
        }
        if (display_.fits()) release_held_keys(keyboard);
        show_held_frame();
        timespec wait{};
        const timespec* timeout = &wait;
        switch (why) {
            case pc::Wait::key_read:
                if (pc::has_key(keyboard)) return;
                timeout = nullptr;
                break;
            case pc::Wait::pause: {
                const std::int64_t left_ns = deadline_ns - monotonic_ns();
                // A pause the game is catching up on still looks once for the terminal's
                // answer, which it would otherwise read only once it has caught up.
                if (left_ns <= 0 && (looked || !display_.awaiting_answer())) return;
                looked = true;
                if (left_ns <= 0) break;
                wait = nanoseconds_as_timespec(left_ns);
                break;
            }
            case pc::Wait::key_test:
            case pc::Wait::collect:
                // One look at what has arrived, then back to the game.
                if (looked) return;
                looked = true;
                break;
        }
        // A held frame wakes the wait when it is due, however long the game waits.
        timespec until_held{};
        if (const std::int64_t due = display_.held_frame_due_ms(); due >= 0) {
            const std::int64_t left_ns = std::max<std::int64_t>(due - monotonic_ms(), 0) * 1000000;
            if (timeout == nullptr ||
                left_ns < static_cast<std::int64_t>(timeout->tv_sec) * 1000000000 + timeout->tv_nsec) {
                until_held = nanoseconds_as_timespec(left_ns);
                timeout = &until_held;
            }
        }
        if (!wait_for_activity(timeout)) end_game();
    }
}

bool TerminalHost::take_streamed_key(pc::Keyboard& keyboard) {
    while (const auto input = display_.next_input()) {
        if (const auto key = pc_key(*input)) {
            pc::push_key(keyboard, *key);
            return true;
        }
    }
    return false;
}

void TerminalHost::wait_for_streamed_keys(pc::Wait why, std::int64_t deadline_ns, pc::Keyboard& keyboard) {
    for (;;) {
        handle_signals();
        timespec wait{};
        const timespec* timeout = nullptr;
        pollfd watched[2] = {{.fd = input_fd_, .events = POLLIN, .revents = 0},
                             {.fd = signals::wake_fd(), .events = POLLIN, .revents = 0}};
        nfds_t count = 2;
        switch (why) {
            case pc::Wait::collect: return;
            case pc::Wait::key_test:
            case pc::Wait::key_read:
                if (pc::has_key(keyboard) || take_streamed_key(keyboard)) return;
                if (display_.input_ended()) end_game();
                if (why == pc::Wait::key_test) return;
                break;
            case pc::Wait::pause: {
                const std::int64_t left_ns = deadline_ns - monotonic_ns();
                if (left_ns <= 0) return;
                wait = nanoseconds_as_timespec(left_ns);
                timeout = &wait;
                watched[0] = watched[1];  // the input waits for the next key read
                count = 1;
                break;
            }
        }
        if (ppoll(watched, count, timeout, nullptr) > 0)
            for (const pollfd& one : std::span(watched, count))
                if (one.fd == signals::wake_fd() && (one.revents & POLLIN)) signals::drain_wake_fd();
    }
}

bool TerminalHost::run_shell() {
    if (shell::forbidden()) return false;  // the game stays on the screen for the message
    const std::string interpreter = shell::choose_shell(std::getenv("SHELL"));
    display_.give_terminal_away();
    const bool started = shell::run_and_wait(interpreter);
    // A Ctrl-Z meant for the shell is not one for the game; an ending or a resize is.
    deferred_signals_ |= signals::take_events() & ~signals::SUSPEND;
    take_back_terminal();
    return started;
}

}  // namespace terminal
