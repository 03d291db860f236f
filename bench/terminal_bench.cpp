// kronobal_bench: what the terminal host costs. Draws into a pseudo-terminal of 80x25
// (xterm-256color, UTF-8) and prints the bytes sent for a turn screen and for a second of
// flying letters, how closely pauses keep to their nominal time, and the CPU a wait uses.
#include <curses.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <thread>

#include "game/turn_loop.h"
#include "game/world_model.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/glyphs.h"
#include "hosts/terminal/painter.h"
#include "hosts/terminal/terminal_host.h"
#include "pc/kamenicky.h"
#include "pc/machine.h"
#include "screen/flying_letters.h"
#include "screen/marked_text.h"

namespace {

using Clock = std::chrono::steady_clock;

// Everything the terminal receives, counted on the pseudo-terminal's other side.
struct Listener {
    int master = -1;
    std::atomic<long> bytes{0};
    std::thread reader;

    void start() {
        reader = std::thread([this] {
            char buffer[4096];
            ssize_t got;
            while ((got = read(master, buffer, sizeof buffer)) > 0) bytes += got;
        });
    }
    // The bytes written so far, once the terminal has taken them all in.
    long settled() {
        int waiting = 1;
        while (ioctl(master, FIONREAD, &waiting) == 0 && waiting > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return bytes;
    }
};

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// A timed run starts its pauses afresh, as the game's do after a key, instead of catching up
// with the time the listener spent settling.
void restart_pause_clock() { pc::machine().pause_deadline_running = false; }

void draw_turn_screen() {
    kronobal::show_turn_screen(kronobal::current_room);
    pc::machine().host->present(pc::machine().screen);
}

long bytes_for(Listener& listener, void (*draw)()) {
    const long before = listener.settled();
    restart_pause_clock();
    draw();
    return listener.settled() - before;
}

// One whole line of the game's own animation: its bytes, and its real time beside the sum
// of its pauses.
void report_flying_letters(Listener& listener, const char* what, const char* text, int step_delay_ms) {
    const long before = listener.settled();
    restart_pause_clock();
    const Clock::time_point start = Clock::now();
    kronobal::fly_text(step_delay_ms, text);
    const double real = milliseconds_since(start);
    const long bytes = listener.settled() - before;
    const int length = static_cast<int>(std::strlen(text));
    const int width = length >= kronobal::WIDE_LINE_LENGTH ? 80 : 40;
    const int pause = width == 40 ? step_delay_ms : step_delay_ms / 2;
    const double nominal = width * length * pause + kronobal::ARRIVED_PAUSE_MS + 25 * kronobal::SCROLL_OUT_PAUSE_MS;
    std::printf("flying letters, %s (%d ms a step): %ld bytes, %.0f bytes a second; %.0f ms real for %.0f nominal\n",
                what, step_delay_ms, bytes, bytes * 1000.0 / real, real, nominal);
}

void report_pauses(int count, int milliseconds) {
    restart_pause_clock();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < count; ++i) pc::pause_ms(milliseconds);
    const double real = milliseconds_since(start);
    const double nominal = static_cast<double>(count) * milliseconds;
    if (milliseconds == 0) {
        std::printf("%d pauses of 0 ms: %.1f ms real\n", count, real);
        return;
    }
    std::printf("%d pauses of %d ms: %.1f ms real for %.0f ms nominal, ratio %.4f\n", count, milliseconds, real,
                nominal, real / nominal);
}

}  // namespace

int main() {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    Listener listener;
    int slave = -1;
    winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
    if (openpty(&listener.master, &slave, nullptr, nullptr, &size) != 0) {
        std::perror("kronobal_bench: openpty");
        return 1;
    }
    listener.start();
    FILE* out = fdopen(dup(slave), "w");
    FILE* in = fdopen(dup(slave), "r");
    SCREEN* screen = newterm("xterm-256color", out, in);
    if (screen == nullptr) {
        std::fputs("kronobal_bench: no terminfo entry for xterm-256color\n", stderr);
        return 1;
    }
    terminal::configure_curses();
    terminal::Painter painter(terminal::start_colors(), 0, terminal::glyphs_for_locale());
    terminal::TerminalHost host(painter, fileno(in), fileno(out));
    pc::power_on(host);
    std::printf("terminal: 80x25 pseudo-terminal, xterm-256color, UTF-8\n");

    kronobal::current_room = 0;
    const long first_turn = bytes_for(listener, draw_turn_screen);
    const long next_turn = bytes_for(listener, draw_turn_screen);
    std::printf("turn screen of location 0: %ld bytes drawn on a blank screen, %ld over the previous turn\n",
                first_turn, next_turn);
    const long unchanged = bytes_for(listener, [] {
        for (int i = 0; i < 1000; ++i) pc::machine().host->present(pc::machine().screen);
    });
    std::printf("1000 presents of an unchanged screen: %ld bytes\n", unchanged);

    report_flying_letters(listener, "title line in 40 columns", "Kronobal", 4);
    report_flying_letters(listener, "credit line in 40 columns", "Díky všem hospodským!"_k, 2);

    report_pauses(1000, 2);
    report_pauses(1000, 1);
    report_pauses(100, 20);
    report_pauses(2000, 0);

    restart_pause_clock();
    const double cpu_before = cpu_ms();
    const Clock::time_point start = Clock::now();
    pc::pause_ms(1000);
    std::printf("CPU used while waiting %.0f ms for input: %.2f ms\n", milliseconds_since(start),
                cpu_ms() - cpu_before);

    endwin();
    delscreen(screen);
    std::fclose(out);
    std::fclose(in);
    close(slave);
    listener.reader.join();
    return 0;
}
