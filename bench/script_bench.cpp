// kronobal_script_bench: what the script host costs. Prints the keys it plays a second with
// virtual time (the whole walkthrough, and a flood of keys that each redraw the turn
// screen), the heap allocations per key once the turn loop runs, and the time and the
// allocations of one text and one JSON snapshot. And the size of a kept game per turn.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/allocation_count.h"
#include "game/turn_loop.h"
#include "hosts/record/kept_game.h"
#include "hosts/record/key_script.h"
#include "hosts/record/recording_host.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "pc/machine.h"
#include "world/rooms.h"

#ifndef KRONOBAL_SOURCE_DIR
#define KRONOBAL_SOURCE_DIR "."
#endif

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Played {
    double seconds = 0;
    long keys = 0;
    long allocations = 0;
};

Played play(const std::vector<pc::KeyCode>& keys, int times) {
    Played played;
    const long allocations_before = bench::allocations();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < times; ++i) {
        kronobal::reset_world();
        script::ScriptHost host(script::ScriptSettings{.keys = keys, .start_time = 0}, nullptr);
        script::run_scripted(host, kronobal::run_game);
        played.keys += host.keys_pressed();
    }
    played.seconds = seconds_since(start);
    played.allocations = bench::allocations() - allocations_before;
    return played;
}

std::vector<pc::KeyCode> parsed(const std::string& text) {
    record::KeyScript script = record::parse_key_script(text);
    if (!script.error.empty()) std::fprintf(stderr, "kronobal_script_bench: %s\n", script.error.c_str());
    return script.keys;
}

void report_walkthrough() {
    std::ifstream file(KRONOBAL_SOURCE_DIR "/scripts/walkthrough.keys");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<pc::KeyCode> keys = parsed(text);
    if (keys.empty()) return;
    constexpr int TIMES = 200;
    const Played played = play(keys, TIMES);
    std::printf("the walkthrough, %zu keys, %d times: %.0f keys a second, %.1f us a game\n", keys.size(), TIMES,
                played.keys / played.seconds, played.seconds * 1e6 / TIMES);
}

// Past the title and the intro, keys that each only redraw the turn screen. The cost of
// the start is taken out by playing a short flood and a long one.
void report_flood() {
    std::string few = "<Space> <Enter>";
    std::string many = few;
    constexpr int FEW = 1000;
    constexpr int MANY = 301000;
    for (int i = 0; i < FEW; ++i) few += " x";
    for (int i = 0; i < MANY; ++i) many += " x";
    const Played short_run = play(parsed(few), 1);
    const Played long_run = play(parsed(many), 1);
    const double keys = static_cast<double>(long_run.keys - short_run.keys);
    const double seconds = long_run.seconds - short_run.seconds;
    std::printf(
        "turn loop, %.0f keys that redraw the turn screen: %.0f keys a second (target >= 1,000,000), "
        "%.3f heap allocations a key (target 0)\n",
        keys, keys / seconds, (long_run.allocations - short_run.allocations) / keys);
}

template <typename Snap>
void report_snapshot(const char* what, Snap take, const char* targets = " (targets < 2 us, 0)") {
    constexpr int RUNS = 20000;
    std::size_t size = take();  // warmed up
    const long allocations_before = bench::allocations();
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < RUNS; ++i) size += take();
    const double us = seconds_since(start) * 1e6 / RUNS;
    const double allocations = static_cast<double>(bench::allocations() - allocations_before) / RUNS;
    std::printf("%s: %.2f us, %.1f heap allocations%s; %zu bytes\n", what, us, allocations, targets, size / (RUNS + 1));
}

void report_snapshots() {
    script::ScriptHost host(script::ScriptSettings{}, nullptr);
    pc::power_on(host);
    kronobal::current_room = 0;
    kronobal::show_turn_screen(kronobal::current_room);
    const script::Snapshot snapshot{12, 34567, pc::machine().screen};
    report_snapshot("text snapshot of a turn screen, as a string",
                    [&] { return script::text_snapshot(snapshot).size(); });
    report_snapshot("JSON snapshot of a turn screen, as a string",
                    [&] { return script::json_snapshot(snapshot).size(); });
    static script::SnapshotText text;
    report_snapshot("text snapshot of a turn screen, into a buffer", [&] {
        script::write_text_snapshot(snapshot, text);
        return text.size;
    });
    report_snapshot("JSON snapshot of a turn screen, into a buffer", [&] {
        script::write_json_snapshot(snapshot, text);
        return text.size;
    });
    // For scale: the plainest loop that writes as many bytes, one table look-up each.
    report_snapshot(
        "for scale, the plainest loop writing as many bytes by a table",
        [&] {
            static const char hex[] = "0123456789abcdef";
            const std::size_t size = text.size;
            for (std::size_t i = 0; i < size; ++i) text.bytes[i] = hex[static_cast<unsigned char>(text.bytes[i]) & 15];
            return size;
        },
        "");
}

}  // namespace

// A timed key 10^12 ms after the start, while the title flies: the cycles before it are
// skipped, not flown. Against a key at the first cycle, so that only the skip is counted.
void report_far_key() {
    auto replay = [](const char* text) {
        const record::KeyScript script = record::parse_key_script(text);
        constexpr int TIMES = 1000;
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < TIMES; ++i) {
            kronobal::reset_world();
            script::ScriptHost host(
                script::ScriptSettings{.keys = script.keys, .start_time = 0, .delays = script.delays}, nullptr);
            script::run_scripted(host, kronobal::run_game);
        }
        return seconds_since(start) * 1e3 / TIMES;
    };
    const double near = replay("<+1ms> <Space>");
    const double far = replay("<+999999999999ms> <Space>");
    std::printf("a key 10^12 ms into the title: %.3f ms a replay, %.3f ms more than a key at once (target <= 1)\n", far,
                far - near);
}

// In front of the recorder: counts the turns, the key reads at a screen with the menu line.
class TurnCounter final : public pc::Host {
   public:
    explicit TurnCounter(pc::Host& inner) : inner_(inner) {}
    void present(const pc::TextScreen& screen) override {
        shown_ = &screen;
        inner_.present(screen);
    }
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (why == pc::Wait::key_read && shown_ != nullptr && shows_menu_line(*shown_)) ++turns;
        inner_.wait_for_input(why, timeout_ms, keyboard);
    }
    std::int64_t monotonic_ms() override { return inner_.monotonic_ms(); }
    std::int64_t calendar_seconds() override { return inner_.calendar_seconds(); }
    bool run_shell() override { return inner_.run_shell(); }
    std::int64_t no_key_before_ms() override { return inner_.no_key_before_ms(); }
    long turns = 0;

   private:
    static bool shows_menu_line(const pc::TextScreen& screen) {
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) {
            std::string text;
            for (int column = 1; column <= screen.columns; ++column)
                text += static_cast<char>(screen.at(column, row).character);
            if (text.find("Konec!") != std::string::npos) return true;
        }
        return false;
    }
    pc::Host& inner_;
    const pc::TextScreen* shown_ = nullptr;
};

// The walkthrough played as a person would, `think_ms` before each key, and kept as the
// terminal and the window keep a game: how many bytes the file holds a turn, and how many
// turns a kept game's 1 MB holds.
void report_kept_game_size(int think_ms) {
    std::ifstream file(KRONOBAL_SOURCE_DIR "/scripts/walkthrough.keys");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<pc::KeyCode> keys = parsed(text);
    if (keys.empty()) return;
    std::vector<record::KeyDelay> delays;
    for (std::size_t i = 0; i < keys.size(); ++i) delays.push_back({.key_index = i, .ms = think_ms});
    char folder[] = "/tmp/kronobal-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) return;
    const std::string path = std::string(folder) + "/" + record::KEPT_GAME;
    std::string error;
    const int fd = record::create_record_file(path, error);
    if (fd < 0) {
        std::fprintf(stderr, "kronobal_script_bench: %s\n", error.c_str());
        return;
    }
    kronobal::reset_world();
    script::ScriptHost player(script::ScriptSettings{.keys = keys, .start_time = 1798000000, .delays = delays},
                              nullptr);
    long turns = 0;
    {
        record::RecordingHost kept(player, fd);
        TurnCounter counter(kept);
        pc::run_machine(counter, kronobal::run_game);
        turns = counter.turns;
    }
    struct stat info = {};
    stat(path.c_str(), &info);
    unlink(path.c_str());
    rmdir(folder);
    const double per_turn = static_cast<double>(info.st_size) / static_cast<double>(turns);
    std::printf(
        "a kept game, the walkthrough with %d ms before each key (%s): %lld bytes for %zu keys in %ld turns, %.1f "
        "bytes a turn; 1 MB keeps %.0f turns\n",
        think_ms, kronobal::game_won != 0 ? "won" : "not won", static_cast<long long>(info.st_size), keys.size(), turns,
        per_turn, static_cast<double>(record::KEPT_GAME_MAX_BYTES) / per_turn);
}

int main() {
    report_far_key();
    report_walkthrough();
    report_flood();
    report_snapshots();
    report_kept_game_size(5000);
    report_kept_game_size(25000);
    return 0;
}
