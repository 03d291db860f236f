#include "hosts/terminal/curses_display.h"

#include <curses.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "hosts/terminal/curses_setup.h"

namespace terminal {

namespace {

// The longest the game waits, on leaving the terminal, for an answer still on its way.
constexpr std::int64_t LEAVING_WAIT_MS = 2000;

std::int64_t monotonic_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

CursesDisplay::CursesDisplay(Painter& painter, int output_fd, int input_fd)
    : painter_(painter),
      output_fd_(output_fd),
      input_fd_(input_fd),
      reply_like_keys_(function_keys_like_status_replies()) {}

// Keys typed meanwhile are let go with it: the game is leaving the terminal.
void CursesDisplay::take_in_answer() {
    const std::int64_t until = std::min(painter_.give_up_at_ms(), monotonic_ms() + LEAVING_WAIT_MS);
    while (painter_.awaiting_answer()) {
        const std::int64_t left = until - monotonic_ms();
        if (left <= 0) return;
        pollfd input{.fd = input_fd_, .events = POLLIN, .revents = 0};
        const int ready = poll(&input, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL))) return;
        if (!decode_keys([this] { return next_input(); }, [](pc::KeyCode) {}, answers())) return;
    }
}

void CursesDisplay::leave() {
    take_in_answer();
    painter_.leave();
    fit_curses_for_leaving();
}

void CursesDisplay::give_terminal_away() {
    leave();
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
    if (kind == KEY_CODE_YES && code >= KEY_F(0) && code < KEY_F(64) && ((reply_like_keys_ >> (code - KEY_F(0))) & 1))
        return TerminalInput{.status_reply = true};
    return TerminalInput{.function_key = kind == KEY_CODE_YES, .code = static_cast<std::uint32_t>(code)};
}

}  // namespace terminal
