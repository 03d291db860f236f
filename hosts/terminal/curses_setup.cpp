#include "hosts/terminal/curses_setup.h"

#include <curses.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "hosts/terminal/terminal_codes.h"

namespace terminal {

namespace {

// Kept below the caller's frame when the stack's unused pages are given back: more than the
// game and its signal handlers ever go deeper than where the game is set up.
constexpr std::uintptr_t STACK_KEPT_BYTES = 32 * 1024;

// Players expect Esc to act at once; ncurses' default waits a whole second for the rest
// of a longer sequence.
constexpr int ESCAPE_DELAY_MS = 25;

}  // namespace

TerminalDescription describe_terminal(int output_fd) {
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == 0) return TerminalDescription::not_described;
    int error = 0;
    if (setupterm(nullptr, output_fd, &error) != OK) return TerminalDescription::not_described;
    const bool places_cursor = !capability("cup").empty();
    del_curterm(cur_term);
    return places_cursor ? TerminalDescription::usable : TerminalDescription::cannot_place;
}

std::string crash_reset_sequence() {
    return capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
}

void configure_curses() {
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(ESCAPE_DELAY_MS);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    // Keys are read between updates, never during one: curses need not poll the input
    // (and flush its output) several times in every refresh to look for them.
    typeahead(-1);
}

void take_flow_control_keys(int input_fd) {
    termios modes{};
    if (tcgetattr(input_fd, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    tcsetattr(input_fd, TCSADRAIN, &modes);
    def_prog_mode();
}

namespace {

// Until the terminal has told its size: what curses found when it started.
int rows_learnt = -1;
int columns_learnt = -1;

}  // namespace

void fit_to_terminal(int output_fd) {
    if (rows_learnt < 0) {
        rows_learnt = LINES;
        columns_learnt = COLS;
    }
    winsize size{};
    if (ioctl(output_fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows_learnt = size.ws_row;
        columns_learnt = size.ws_col;
    }
    resize_term(1, 1);
}

// The lowest address of the main thread's stack as it has grown, from /proc; 0 unknown.
std::uintptr_t stack_bottom() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.size() > 7 && line.compare(line.size() - 7, 7, "[stack]") == 0)
            return static_cast<std::uintptr_t>(std::stoull(line.substr(0, line.find('-')), nullptr, 16));
    return 0;
}

void give_back_setup_memory() {
    malloc_trim(0);
    const char here = 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto deepest = reinterpret_cast<std::uintptr_t>(&here) - STACK_KEPT_BYTES;
    const std::uintptr_t bottom = stack_bottom();
    if (bottom == 0 || deepest <= bottom) return;
    const std::uintptr_t end = deepest & ~(page - 1);
    // Pages below the stack pointer hold nothing the program will read: touched again,
    // they come back zeroed.
    if (end > bottom) madvise(reinterpret_cast<void*>(bottom), end - bottom, MADV_DONTNEED);
}

void fit_curses_for_leaving() { resize_term(terminal_rows(), terminal_columns()); }

int terminal_rows() { return rows_learnt < 0 ? LINES : rows_learnt; }

int terminal_columns() { return columns_learnt < 0 ? COLS : columns_learnt; }

std::uint64_t function_keys_like_status_replies() {
    std::uint64_t keys = 0;
    for (int number = 0; number < 64; ++number) {
        const std::string name = "kf" + std::to_string(number);
        const std::string sent = capability(name.c_str());
        if (sent.size() < 3 || sent.compare(0, 2, "\033[") != 0 || sent.back() != 'R') continue;
        if (sent.find_first_not_of("0123456789;", 2) == sent.size() - 1) keys |= std::uint64_t{1} << number;
    }
    return keys;
}

ColorSupport start_colors() {
    const char* no_color = std::getenv("NO_COLOR");
    const bool wanted = (no_color == nullptr || no_color[0] == 0) && has_colors();
    if (wanted) {
        start_color();
        // Otherwise curses takes the terminal's default background for black and leaves
        // it out: a light terminal would show the game on white.
        use_default_colors();
    }
    return color_support(no_color, wanted, COLORS, COLOR_PAIRS);
}

}  // namespace terminal
