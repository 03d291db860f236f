// kronobal_vga_bench: what drawing the VGA picture costs. Prints the time to rasterise one
// whole turn screen and one changed line, the cost of a present that changes nothing, and
// the frames the window shows (on SDL's offscreen driver) during one title cycle.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/allocation_count.h"
#include "game/turn_loop.h"
#include "hosts/vga/rasteriser.h"
#include "hosts/window/session.h"
#include "hosts/window/window_host.h"
#include "model/world_model.h"
#include "pc/kamenicky.h"
#include "pc/machine.h"
#include "screen/flying_letters.h"
#include "screen/title_texts.h"

namespace {

using Clock = std::chrono::steady_clock;

double microseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The average time of `runs` calls of `body`, in microseconds.
template <typename Body>
double average_us(int runs, Body body) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < runs; ++i) body(i);
    return microseconds_since(start) / runs;
}

void report_rasteriser() {
    pc::TextScreen& screen = pc::machine().screen;
    kronobal::current_room = 0;
    kronobal::show_turn_screen(kronobal::current_room);
    const auto raster = std::make_unique<vga::Raster>();
    constexpr int RUNS = 2000;
    const double full = average_us(RUNS, [&](int) {
        raster->drawn = false;
        vga::draw(*raster, screen, true);
    });
    std::printf("rasterise a whole turn screen (80x25, 2000 cells): %.1f us\n", full);
    const double line = average_us(RUNS, [&](int run) {
        for (int column = 1; column <= 80; ++column)
            screen.at(column, 12).character = static_cast<std::uint8_t>('A' + run % 26);
        vga::draw(*raster, screen, true);
    });
    std::printf("rasterise one changed line (80 cells): %.2f us\n", line);
    const double nothing = average_us(RUNS * 10, [&](int) { vga::draw(*raster, screen, true); });
    std::printf("draw a screen with nothing changed: %.2f us\n", nothing);
}

// One cycle of the title, as show_title runs it: the title line with 4 ms a step, the
// subtitle and the maker's notice with 1 (halved to none in 80 columns).
void title_cycle() {
    kronobal::fly_text(4, kronobal::title_text);
    kronobal::fly_text(1, pc::in_edition(kronobal::subtitle_text));
    kronobal::fly_text(1, pc::in_edition(kronobal::maker_notice));
}

void report_title_cycle(const window::WindowHost& host) {
    title_cycle();  // the first round sets the 40 columns up
    const int frames_before = host.frames_shown();
    const double cpu_before = cpu_ms();
    const long allocations_before = bench::allocations();
    const Clock::time_point start = Clock::now();
    title_cycle();
    const double real_ms = microseconds_since(start) / 1000;
    const long allocations = bench::allocations() - allocations_before;
    const int frames = host.frames_shown() - frames_before;
    std::printf(
        "one title cycle: %.0f ms, %d frames shown (%.1f a second), %.0f ms CPU, %ld heap allocations "
        "(target 0)\n",
        real_ms, frames, frames * 1000 / real_ms, cpu_ms() - cpu_before, allocations);
}

// Turn screens drawn through the window host, as the turn loop draws them.
void report_turn_screens() {
    kronobal::current_room = 0;
    kronobal::show_turn_screen(kronobal::current_room);  // fills what the host needs
    const long allocations_before = bench::allocations();
    for (int i = 0; i < 3; ++i) {
        kronobal::show_turn_screen(kronobal::current_room);
        pc::machine().host->present(pc::machine().screen);
    }
    std::printf("3 turn screens in the window: %ld heap allocations (target 0)\n",
                bench::allocations() - allocations_before);
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto parts = window::open_window();
    if (!parts) return 1;
    {
        window::WindowHost host(parts->window, parts->renderer, parts->picture);
        pc::power_on(host);
        report_rasteriser();
        report_title_cycle(host);
        report_turn_screens();
    }
    window::close_window(*parts);
    return 0;
}
