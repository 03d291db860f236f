// kronobal_take_back_bench: what Backspace costs. Plays a game of 10,000 keys on the script
// host (walks, digs, objects taken and dropped) whose last key is Backspace, and prints how
// long that key took from its press to the turn screen before drawn again, how long the
// game core takes to go back one turn, the heap allocations of both, and how many bytes of
// the fixed history each turn kept, for this game and for the walkthrough.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "game/turn_history.h"
#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/script/script_host.h"

#ifndef KRONOBAL_SOURCE_DIR
#define KRONOBAL_SOURCE_DIR "."
#endif

namespace {

using Clock = std::chrono::steady_clock;

double us_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

std::vector<pc::KeyCode> parsed(const std::string& text) {
    const record::KeyScript script = record::parse_key_script(text);
    if (!script.error.empty()) std::fprintf(stderr, "kronobal_take_back_bench: %s\n", script.error.c_str());
    return script.keys;
}

// Into the deep forest for the shovel, then rounds of: dig there, walk to the landing place,
// dig, take the first thing lying there and drop it again, north and back, west again.
std::vector<pc::KeyCode> long_game(std::size_t length) {
    std::string text = "<Space> <Enter> z E A <Enter> ";
    const std::string round = "U A <Enter> v U A <Enter> E A <Enter> O B <Enter> s j z ";
    const std::size_t round_keys = parsed(round).size();
    while (parsed(text).size() + round_keys < length) text += round;
    while (parsed(text).size() + 1 < length) text += "x ";
    return parsed(text + "<Backspace>");
}

struct Played {
    std::vector<Clock::time_point> waits;  // when the game blocked for each key
    long allocations_in_last_key = 0;
    std::vector<long> allocations_at_wait;
    long keys = 0;
};

Played play(const std::vector<pc::KeyCode>& keys) {
    Played played;
    played.waits.reserve(keys.size() + 2);
    played.allocations_at_wait.reserve(keys.size() + 2);
    kronobal::start_over();
    script::ScriptHost host(script::ScriptSettings{.keys = keys, .start_time = 0, .every_key = true},
                            [&played](const script::Snapshot&) {
                                played.waits.push_back(Clock::now());
                                played.allocations_at_wait.push_back(bench::allocations());
                            });
    script::run_scripted(host, kronobal::run_game);
    played.keys = host.keys_pressed();
    return played;
}

void report_long_game() {
    constexpr std::size_t KEYS = 10000;
    const std::vector<pc::KeyCode> keys = long_game(KEYS);
    // Several games, for the least time of the last key: the others met a busy machine.
    double best_us = 1e300;
    double worst_us = 0;
    double median_us = 0;
    long allocations = 0;
    constexpr int GAMES = 20;
    for (int game = 0; game < GAMES; ++game) {
        const Played played = play(keys);
        // The last two snapshots: the wait after Backspace, then the final screen.
        const std::size_t n = played.waits.size();
        const double us = us_between(played.waits[n - 3], played.waits[n - 2]);
        best_us = std::min(best_us, us);
        worst_us = std::max(worst_us, us);
        allocations = played.allocations_at_wait[n - 2] - played.allocations_at_wait[n - 3];
        std::vector<double> keys_us;
        for (std::size_t i = 1; i + 1 < n; ++i) keys_us.push_back(us_between(played.waits[i - 1], played.waits[i]));
        std::nth_element(keys_us.begin(), keys_us.begin() + keys_us.size() / 2, keys_us.end());
        median_us = keys_us[keys_us.size() / 2];
    }
    const kronobal::TurnHistoryUse use = kronobal::turn_history_use();
    std::printf(
        "Backspace as the last of %zu keys (%ld turns kept): %.1f us from the key to the turn screen before, "
        "%.1f us at worst of %d games (target < 10 ms), %ld heap allocations; the game's keys take %.1f us "
        "each (median)\n",
        keys.size(), use.turns, best_us, worst_us, GAMES, allocations, median_us);

    std::printf(
        "the game core keeps %.1f bytes a turn of that game (%zu bytes, 4 each entry), in a ring of %zu KiB "
        "allocated with the program: %.0f such turns before the oldest merge\n",
        use.entries * 4.0 / use.turns, use.entries * 4, kronobal::TURN_HISTORY_ENTRIES * 4 / 1024,
        kronobal::TURN_HISTORY_ENTRIES * static_cast<double>(use.turns) / use.entries);

    // The game core alone, back one turn at a time from the end of that game.
    constexpr int BACK = 1000;
    const long allocations_before = bench::allocations();
    double most_us = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < BACK; ++i) {
        const Clock::time_point before = Clock::now();
        kronobal::note_turn_screen();
        kronobal::take_back_turn();
        most_us = std::max(most_us, us_between(before, Clock::now()));
    }
    std::printf("the game core takes back a turn in %.2f us (%.2f us at most of %d), %ld heap allocations\n",
                us_between(start, Clock::now()) / BACK, most_us, BACK, bench::allocations() - allocations_before);
}

void report_walkthrough() {
    std::ifstream file(KRONOBAL_SOURCE_DIR "/scripts/walkthrough.keys");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<pc::KeyCode> keys = parsed(text);
    if (keys.size() < 5) return;
    keys.resize(keys.size() - 5);  // to the turn of the winning command, which leaves nothing to take back
    const Played played = play(keys);
    const kronobal::TurnHistoryUse use = kronobal::turn_history_use();
    std::printf("the walkthrough up to its winning command, %ld keys, %ld turns: %.1f bytes a turn kept\n", played.keys,
                use.turns, use.entries * 4.0 / use.turns);
}

}  // namespace

int main() {
    report_long_game();
    report_walkthrough();
    return 0;
}
