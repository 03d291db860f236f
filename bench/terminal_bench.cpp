// kronobal_bench: what the terminal host costs. Draws into a pseudo-terminal of 80x25
// (xterm-256color, UTF-8) and prints, for a turn screen and for the title's flying letters:
// the real time beside the nominal time of their pauses, the bytes sent beside the
// shortest stream that draws the same change on that terminal type (shortest_stream.h),
// the system calls, the heap allocations once the turn loop runs, the CPU a 10-second wait
// for a key uses, and the time from exec to the first byte of the game itself.
//
//   kronobal_bench [--game PATH-TO-KRONOBAL]
//   KRONOBAL_BENCH_TERM=TYPE kronobal_bench      (the screens on another terminal type)
//   kronobal_bench --terminal-types              (every screen kind, the credits too, on
//                                                 each of five types: one table)
//
// The system calls are counted by running this program again under strace, in the mode
//   kronobal_bench --syscall-run N   (N turn screens between two marker calls)
#include <curses.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/shortest_stream.h"
#include "commands/item_menus.h"
#include "game/movement.h"
#include "game/turn_loop.h"
#include "hosts/terminal/curses_display.h"
#include "hosts/terminal/curses_setup.h"
#include "hosts/terminal/glyphs.h"
#include "hosts/terminal/painter.h"
#include "hosts/terminal/signals.h"
#include "hosts/terminal/terminal_codes.h"
#include "hosts/terminal/terminal_host.h"
#include "model/color_schemes.h"
#include "model/world_model.h"
#include "pc/machine.h"
#include "screen/flying_letters.h"
#include "screen/marked_text.h"
#include "screen/screen_font.h"
#include "screen/title_texts.h"
#include "world/rooms.h"

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Everything the terminal receives, counted on the pseudo-terminal's other side. It
// answers the game's status requests at once, as a terminal that keeps up does, and its
// question for the terminal's background (ESC ] 11 ; ? ended by ESC \\ or BEL) with
// black, which this terminal's default background is; each answer in order, where the
// question stands in the output. Their bytes are counted apart.
struct Listener {
    int master = -1;
    std::atomic<long> bytes{0};
    std::atomic<long> request_bytes{0};
    std::thread reader;

    struct Question {
        std::string_view asked;
        std::string_view answer;
    };
    static constexpr Question QUESTIONS[] = {
        {"\033[6n", "\033[1;1R"},
        {"\033]11;?\033\\", "\033]11;rgb:0000/0000/0000\033\\"},
        {"\033]11;?\007", "\033]11;rgb:0000/0000/0000\033\\"},
    };

    void start() {
        reader = std::thread([this] {
            char buffer[4096];
            std::string last;  // the end of what was read, as long as the longest question
            ssize_t got;
            while ((got = read(master, buffer, sizeof buffer)) > 0) {
                bytes += got;
                for (ssize_t i = 0; i < got; ++i) {
                    last += buffer[i];
                    if (last.size() > 8) last.erase(0, last.size() - 8);
                    for (const Question& question : QUESTIONS) {
                        if (!std::string_view(last).ends_with(question.asked)) continue;
                        last.clear();
                        request_bytes += static_cast<long>(question.asked.size());
                        [[maybe_unused]] const ssize_t answered =
                            write(master, question.answer.data(), question.answer.size());
                        break;
                    }
                }
            }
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

// Passes everything to the terminal host, and keeps the screens shown, for the floor of
// each change to be counted afterwards: counted at once, the floor's search would delay
// the drawing being timed.
class MeasuringHost : public pc::Host {
   public:
    MeasuringHost(pc::Host& inner, const terminal::Glyphs& glyphs, const bench::TerminalCosts& costs)
        : inner_(inner), glyphs_(glyphs), costs_(costs) {
        shown_.reserve(MAX_KEPT);
    }

    void present(const pc::TextScreen& screen) override {
        if (shown_.size() == MAX_KEPT) count_floor();
        Kept& kept = shown_.emplace_back();
        kept.columns = screen.columns;
        kept.font = screen.font;
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
            std::copy_n(screen.row_cells(row), screen.columns, &kept.cells[(row - 1) * screen.columns]);
        inner_.present(screen);
    }

    // Adds the floor of every change shown since the last call to `stream`.
    void count_floor() {
        for (const Kept& kept : shown_) {
            scratch_.columns = kept.columns;
            scratch_.font = kept.font;
            scratch_.top = 0;
            scratch_.cells = kept.cells;
            bench::add_change(stream, scratch_, glyphs_, costs_);
        }
        shown_.clear();
    }
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        inner_.wait_for_input(why, timeout_ms, keyboard);
    }
    void screen_still(const pc::TextScreen& screen) override { inner_.screen_still(screen); }
    std::int64_t monotonic_ms() override { return inner_.monotonic_ms(); }
    std::int64_t calendar_seconds() override { return inner_.calendar_seconds(); }
    pc::TimeOfDay time_of_day() override { return inner_.time_of_day(); }
    bool run_shell() override { return inner_.run_shell(); }

    bench::ShortestStream stream;

   private:
    struct Kept {
        std::array<pc::Cell, pc::MAX_COLUMNS * pc::SCREEN_ROWS> cells;
        int columns = 0;
        pc::Font font = pc::Font::builtin;
    };
    static constexpr std::size_t MAX_KEPT = 10000;  // a title round shows fewer, a pause each

    pc::Host& inner_;
    const terminal::Glyphs& glyphs_;
    const bench::TerminalCosts& costs_;
    std::vector<Kept> shown_;
    pc::TextScreen scratch_;
};

// Virtual time: the clock moves by exactly the pauses asked for, so that the same drawing
// run on it gives its nominal time.
class NominalHost : public pc::Host {
   public:
    void present(const pc::TextScreen&) override {}
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (why == pc::Wait::pause && timeout_ms > 0) now_ms += timeout_ms;
        // A key that does nothing, wherever the drawing waits for one.
        if (why == pc::Wait::key_read) pc::push_key(keyboard, 'x');
    }
    std::int64_t monotonic_ms() override { return now_ms; }
    std::int64_t calendar_seconds() override { return 0; }
    pc::TimeOfDay time_of_day() override { return {}; }
    bool run_shell() override { return false; }

    std::int64_t now_ms = 0;
};

// A timed run starts its pauses afresh, as the game's do after a key, instead of catching up
// with the time the listener spent settling.
void restart_pause_clock() { pc::machine().pause_deadline_running = false; }

bool nominal_run = false;  // the drawing runs on virtual time, which types its own keys

double nominal_ms(void (*draw)()) {
    NominalHost nominal;
    pc::Host* const real = pc::machine().host;
    const pc::TextScreen saved = pc::machine().screen;
    const kronobal::RoomId room = kronobal::current_room;
    pc::machine().host = &nominal;
    restart_pause_clock();
    nominal_run = true;
    draw();
    nominal_run = false;
    pc::machine().host = real;
    pc::machine().screen = saved;
    kronobal::current_room = room;
    restart_pause_clock();
    return static_cast<double>(nominal.now_ms);
}

void draw_turn_screen() {
    kronobal::show_turn_screen(kronobal::current_room);
    pc::machine().host->present(pc::machine().screen);
}

// What the title's key leads to: 80 columns, the game's font, the intro rolled up from the
// bottom row, as show_title draws it.
void intro() {
    pc::set_video_mode(3);
    pc::set_cursor_type(pc::CURSOR_HIDDEN);
    kronobal::load_screen_font();
    pc::move_cursor(1, pc::SCREEN_ROWS);
    kronobal::print_narrative(kronobal::intro_text);
    pc::machine().host->present(pc::machine().screen);
}

// The intro's end: the game's font, then the first turn screen, over the intro in 80
// columns as the game draws it.
void first_turn_screen() {
    kronobal::load_screen_font();
    kronobal::current_room = kronobal::ARRIVAL;
    draw_turn_screen();
}

// The key `s`: north, as the turn loop walks, and the turn screen there.
void one_move() {
    using namespace kronobal;
    if ((room_table[current_room].exit_mask & direction_table[DIR_NORTH].exit_bit) != 0)
        current_room = move_player(current_room, DIR_NORTH);
    draw_turn_screen();
}

// The key `c`: the inventory, up to its wait for a key.
int typist_fd = -1;
void command_screen() {
    if (!nominal_run) {
        [[maybe_unused]] const ssize_t written = write(typist_fd, "x", 1);
    }
    kronobal::show_inventory();
}

// One round of the title as show_title flies it.
void title_cycle() {
    kronobal::fly_text(4, kronobal::title_text);
    kronobal::fly_text(1, pc::in_edition(kronobal::subtitle_text));
    kronobal::fly_text(1, pc::in_edition(kronobal::maker_notice));
    pc::machine().host->present(pc::machine().screen);
}

// One round of the credits as show_ending flies them: the title, then every credit line.
void credits_cycle() {
    kronobal::fly_text(5, kronobal::title_text);
    for (int line = 0; pc::in_edition(kronobal::credit_lines[line]) != nullptr; ++line) {
        pc::pause_ms(300);
        kronobal::fly_text(2, pc::in_edition(kronobal::credit_lines[line]));
    }
    pc::machine().host->present(pc::machine().screen);
}

struct Run {
    double real_ms = 0;
    double cpu_ms = 0;  // of the game's thread
    long request_bytes = 0;
    double nominal_ms = 0;
    long bytes = 0;
    bench::ShortestStream shortest;
    long allocations = 0;
};

double thread_cpu_ms();

Run measure(Listener& listener, MeasuringHost& host, void (*draw)()) {
    Run run;
    run.nominal_ms = nominal_ms(draw);
    const long before = listener.settled();
    host.count_floor();
    host.stream.restart_count();
    const long allocations_before = bench::allocations();
    const long requests_before = listener.request_bytes;
    restart_pause_clock();
    const double cpu_before = thread_cpu_ms();
    const Clock::time_point start = Clock::now();
    draw();
    run.real_ms = milliseconds_since(start);
    run.cpu_ms = thread_cpu_ms() - cpu_before;
    run.allocations = bench::allocations() - allocations_before;
    run.bytes = listener.settled() - before;
    run.request_bytes = listener.request_bytes - requests_before;
    host.count_floor();
    run.shortest = host.stream;
    return run;
}

void print_run(const char* what, const Run& run) {
    std::printf("%s:\n", what);
    if (run.nominal_ms > 0)
        std::printf("  pacing: %.1f ms real for %.0f ms of pauses, ratio %.4f (target <= 1.001)\n", run.real_ms,
                    run.nominal_ms, run.real_ms / run.nominal_ms);
    std::printf(
        "  output: %ld bytes; floor %ld bytes (%ld of characters, %ld of cursor moves, %ld colour changes, %ld rows "
        "scrolled, %ld clears); sent / floor %.2fx (target <= 1.3x)\n",
        run.bytes, run.shortest.bytes, run.shortest.characters, run.shortest.moves, run.shortest.color_changes,
        run.shortest.scrolled_rows, run.shortest.clears, static_cast<double>(run.bytes) / run.shortest.bytes);
    std::printf("  of the bytes sent, %ld are status requests; without them sent / floor %.2fx\n", run.request_bytes,
                static_cast<double>(run.bytes - run.request_bytes) / run.shortest.bytes);
    std::printf("  heap allocations: %ld\n", run.allocations);
}

void print_per_second(const Run& run) {
    const double seconds = run.real_ms / 1000;
    std::printf("  per second of flying letters: %.0f bytes, floor %.0f bytes, sent / floor %.2fx (target <= 1.3x)\n",
                run.bytes / seconds, run.shortest.bytes / seconds, static_cast<double>(run.bytes) / run.shortest.bytes);
    std::printf("  CPU of the game's thread: %.0f ms in %.0f ms, %.2f %% of a processor (target <= 0.8 %%)\n",
                run.cpu_ms, run.real_ms, 100 * run.cpu_ms / run.real_ms);
}

// Clock ticks of CPU the calling thread has used, from /proc.
long thread_ticks() {
    std::ifstream stat("/proc/thread-self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t after_name = text.rfind(')');
    if (after_name == std::string::npos) return -1;
    std::vector<std::string> fields;
    std::size_t at = after_name + 2;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // Fields from the state on: utime is the 14th field of the line, the 12th here.
    return fields.size() > 12 ? std::stol(fields[11]) + std::stol(fields[12]) : -1;
}

double thread_cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

void report_idle(int master) {
    std::thread typist([master] {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        [[maybe_unused]] const ssize_t written = write(master, "z", 1);
    });
    const long ticks_before = thread_ticks();
    const double cpu_before = thread_cpu_ms();
    const Clock::time_point start = Clock::now();
    const long allocations_before = bench::allocations();
    pc::read_key_blocking();
    const long allocations = bench::allocations() - allocations_before;
    const double waited = milliseconds_since(start);
    const double cpu = thread_cpu_ms() - cpu_before;
    const long ticks = thread_ticks() - ticks_before;
    typist.join();
    std::printf("waiting %.0f ms for a key: %ld clock ticks, %.3f ms CPU, %ld heap allocations (target 0 ticks)\n",
                waited, ticks, cpu, allocations);
}

// Plays turns with keys typed into the terminal: the inventory and a key to leave it, and
// letters that do nothing, so that every turn draws a whole turn screen.
void report_turn_loop(Listener& listener) {
    const char keys[] = "CzxCzx";
    constexpr int TURNS = 4;  // C and z make one turn, x another
    [[maybe_unused]] const ssize_t written = write(listener.master, keys, std::strlen(keys));
    kronobal::play_turn();  // the first turn may fill the host's buffers
    const long before = bench::allocations();
    for (int i = 0; i < TURNS - 1; ++i) kronobal::play_turn();
    std::printf("turn loop, %d turns played with keys from the terminal: %ld heap allocations (target 0)\n", TURNS - 1,
                bench::allocations() - before);
}

struct Terminal {
    Listener listener;
    int slave = -1;
    FILE* out = nullptr;
    FILE* in = nullptr;
    SCREEN* screen = nullptr;
    const char* type = "xterm-256color";
};

bool open_terminal(Terminal& t) {
    winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
    if (openpty(&t.listener.master, &t.slave, nullptr, nullptr, &size) != 0) {
        std::perror("kronobal_bench: openpty");
        return false;
    }
    t.listener.start();
    t.out = fdopen(dup(t.slave), "w");
    t.in = fdopen(dup(t.slave), "r");
    // As the game does: its handlers are in place before curses starts.
    termios original{};
    tcgetattr(fileno(t.in), &original);
    terminal::signals::install(fileno(t.in), fileno(t.out), original);
    t.screen = newterm(t.type, t.out, t.in);
    if (t.screen == nullptr) {
        std::fprintf(stderr, "kronobal_bench: no terminfo entry for %s\n", t.type);
        return false;
    }
    terminal::configure_curses();
    return true;
}

void close_terminal(Terminal& t) {
    endwin();
    terminal::signals::uninstall();
    delscreen(t.screen);
    std::fclose(t.out);
    std::fclose(t.in);
    close(t.slave);
    t.listener.reader.join();
}

// The mode strace runs: N turn screens between two getppid calls, the markers.
int syscall_run(int count) {
    // KRONOBAL_BENCH_TERM draws the screens on another terminal type.
    const char* other_type = std::getenv("KRONOBAL_BENCH_TERM");
    Terminal t;
    if (other_type != nullptr && other_type[0] != 0) t.type = other_type;
    if (!open_terminal(t)) return 1;
    const terminal::ColorSupport colors = terminal::start_colors();
    refresh();
    terminal::Painter painter(colors, 0, terminal::glyphs_for_locale(), terminal::terminfo_codes(fileno(t.out)),
                              fileno(t.out));
    terminal::CursesDisplay display(painter, fileno(t.out), fileno(t.in));
    terminal::TerminalHost host(display, fileno(t.in));
    pc::power_on(host);
    kronobal::current_room = 0;
    draw_turn_screen();
    restart_pause_clock();
    syscall(SYS_getppid);
    for (int i = 0; i < count; ++i) draw_turn_screen();
    syscall(SYS_getppid);
    close_terminal(t);
    return 0;
}

// Runs this program under strace in syscall-run mode and counts the calls between the
// markers, by name.
void report_syscalls(const char* self) {
    constexpr int TURNS = 5;
    const std::string log = "/tmp/kronobal_bench_strace." + std::to_string(getpid());
    const std::string command = "strace -o " + log + " " + self + " --syscall-run " + std::to_string(TURNS);
    if (std::system(command.c_str()) != 0) {
        std::printf("system calls: strace could not run the benchmark (%s)\n", command.c_str());
        return;
    }
    std::ifstream lines(log);
    std::string line;
    int markers = 0;
    long total = 0;
    std::map<std::string, long> by_name;
    while (std::getline(lines, line)) {
        const std::string name = line.substr(0, line.find('('));
        if (name == "getppid") {
            if (++markers == 2) break;
            continue;
        }
        if (markers == 1) {
            ++total;
            ++by_name[name];
        }
    }
    std::remove(log.c_str());
    std::printf("system calls per turn screen (strace, %d turn screens): %.1f (target <= 30)\n  ", TURNS,
                static_cast<double>(total) / TURNS);
    for (const auto& [name, calls] : by_name) std::printf(" %s %.1f", name.c_str(), static_cast<double>(calls) / TURNS);
    std::printf("\n");
}

// From the fork that execs the game to the first byte it writes on its terminal.
void report_start_up(const char* game) {
    constexpr int RUNS = 20;
    std::vector<double> times;
    for (int i = 0; i < RUNS; ++i) {
        int master = -1;
        winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
        const Clock::time_point start = Clock::now();
        const pid_t child = forkpty(&master, nullptr, nullptr, &size);
        if (child < 0) return;
        if (child == 0) {
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            execl(game, game, static_cast<char*>(nullptr));
            _exit(127);
        }
        pollfd watched{.fd = master, .events = POLLIN, .revents = 0};
        char byte;
        if (poll(&watched, 1, 5000) == 1 && read(master, &byte, 1) == 1) times.push_back(milliseconds_since(start));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(master);
    }
    if (times.empty()) {
        std::printf("start-up: %s wrote nothing\n", game);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "start-up, fork and exec to the first byte on the terminal, %zu runs: median %.2f ms, fastest %.2f "
        "ms, slowest %.2f ms (target < 5 ms)\n",
        times.size(), times[times.size() / 2], times.front(), times.back());
}

// The game's highlights, as the terminal game's main shows them in bold without colour.
constexpr terminal::HighlightColors game_highlights = 1 << kronobal::narrative_colors.highlight_text |
                                                      1 << kronobal::list_colors.highlight_text |
                                                      1 << kronobal::exit_colors.highlight_text;

// The terminal host drawing on a pseudo-terminal of `type`, every screen measured against
// that type's floor.
struct Bench {
    Terminal t;
    terminal::Glyphs glyphs = terminal::glyphs_for_locale();
    terminal::ColorSupport colors{};
    bench::TerminalCosts costs;
    std::unique_ptr<terminal::Painter> painter;
    std::unique_ptr<terminal::CursesDisplay> display;
    std::unique_ptr<terminal::TerminalHost> terminal_host;
    std::unique_ptr<MeasuringHost> host;

    bool open(const char* type) {
        t.type = type;
        if (!open_terminal(t)) return false;
        colors = terminal::start_colors();
        costs = bench::terminal_costs(colors, game_highlights);
        refresh();
        painter = std::make_unique<terminal::Painter>(colors, game_highlights, glyphs,
                                                      terminal::terminfo_codes(fileno(t.out)), fileno(t.out));
        display = std::make_unique<terminal::CursesDisplay>(*painter, fileno(t.out), fileno(t.in));
        terminal_host = std::make_unique<terminal::TerminalHost>(*display, fileno(t.in));
        host = std::make_unique<MeasuringHost>(*terminal_host, glyphs, costs);
        pc::power_on(*host);
        typist_fd = t.listener.master;
        return true;
    }
    Run measure(void (*draw)()) { return ::measure(t.listener, *host, draw); }
};

// KRONOBAL_BENCH_TERM draws the screens on another terminal type (its bytes and its floor
// only).
const char* bench_type() {
    const char* other_type = std::getenv("KRONOBAL_BENCH_TERM");
    return other_type != nullptr && other_type[0] != 0 ? other_type : "xterm-256color";
}

// The screen kinds the table shows, in the order measured.
struct ScreenKind {
    const char* name;
    void (*draw)();
};
constexpr ScreenKind SCREEN_KINDS[] = {
    {"title round", title_cycle},     {"intro", intro},       {"first turn", first_turn_screen},
    {"turn again", draw_turn_screen}, {"one move", one_move}, {"command", command_screen},
    {"credits round", credits_cycle},
};
constexpr const char* TERMINAL_TYPES[] = {"xterm-256color", "screen-256color", "tmux-256color", "linux", "vt100"};

// The mode --terminal-types runs for each type: a line per screen kind, its name, the bytes
// sent, of them the status requests, and the floor, tab-separated.
int screen_kinds_run(const char* type) {
    Bench b;
    if (!b.open(type)) return 1;
    std::vector<std::string> lines;
    b.measure(title_cycle);  // the first round sets the 40 columns up
    for (const ScreenKind& kind : SCREEN_KINDS) {
        const Run run = b.measure(kind.draw);
        lines.push_back(std::string(kind.name) + "\t" + std::to_string(run.bytes) + "\t" +
                        std::to_string(run.request_bytes) + "\t" + std::to_string(run.shortest.bytes));
    }
    close_terminal(b.t);
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return 0;
}

std::string with_commas(long n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Every screen kind on every terminal type, each type in a run of its own: sent bytes, the
// type's floor and sent / floor, as a Markdown table; over 1.3x marked.
int terminal_types_table(const char* self) {
    struct Figures {
        long sent = -1, requests = 0, floor = 0;
    };
    std::map<std::string, std::map<std::string, Figures>> table;  // kind, type
    for (const char* type : TERMINAL_TYPES) {
        std::fprintf(stderr, "kronobal_bench: %s...\n", type);
        const std::string command = std::string(self) + " --screen-kinds " + type;
        FILE* run = popen(command.c_str(), "r");
        if (run == nullptr) return 1;
        char line[256];
        while (std::fgets(line, sizeof line, run) != nullptr) {
            char name[64];
            Figures f;
            if (std::sscanf(line, "%63[^\t]\t%ld\t%ld\t%ld", name, &f.sent, &f.requests, &f.floor) == 4)
                table[name][type] = f;
        }
        if (pclose(run) != 0) std::fprintf(stderr, "kronobal_bench: the run on %s failed\n", type);
    }
    std::printf(
        "sent bytes / the type's floor = sent / floor (status requests, where any, among the bytes sent; "
        "over 1.3x in bold)\n\n| screen |");
    for (const char* type : TERMINAL_TYPES) std::printf(" %s |", type);
    std::printf("\n|---|");
    for ([[maybe_unused]] const char* type : TERMINAL_TYPES) std::printf("---|");
    std::printf("\n");
    for (const ScreenKind& kind : SCREEN_KINDS) {
        std::printf("| %s |", kind.name);
        for (const char* type : TERMINAL_TYPES) {
            const Figures f = table[kind.name][type];
            if (f.sent < 0 || f.floor <= 0) {
                std::printf(" - |");
                continue;
            }
            const double ratio = static_cast<double>(f.sent) / f.floor;
            const bool over = ratio > 1.3;
            std::printf(" %s / %s = %s%.2fx%s", with_commas(f.sent).c_str(), with_commas(f.floor).c_str(),
                        over ? "**" : "", ratio, over ? "**" : "");
            if (f.requests > 0) std::printf(" (%s requests)", with_commas(f.requests).c_str());
            std::printf(" |");
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (argc == 3 && std::strcmp(argv[1], "--syscall-run") == 0) return syscall_run(std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--screen-kinds") == 0) return screen_kinds_run(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--terminal-types") == 0) return terminal_types_table(argv[0]);
    const char* game = argc == 3 && std::strcmp(argv[1], "--game") == 0 ? argv[2] : nullptr;

    Bench b;
    if (!b.open(bench_type())) return 1;
    Terminal& t = b.t;
    std::printf("terminal: 80x25 pseudo-terminal, %s, UTF-8\n", t.type);

    b.measure(title_cycle);  // the first round sets the 40 columns up
    const Run title = b.measure(title_cycle);
    print_run("one round of the title's flying letters, 40 columns", title);
    print_per_second(title);
    print_run("the intro, to its wait for a key", b.measure(intro));
    print_run("first turn screen after the intro", b.measure(first_turn_screen));
    print_run("the same turn screen again, over the last", b.measure(draw_turn_screen));
    print_run("one move (s)", b.measure(one_move));
    print_run("a command screen (c)", b.measure(command_screen));

    if (t.type != std::string_view("xterm-256color")) {
        close_terminal(t);
        return 0;
    }
    report_turn_loop(t.listener);
    report_idle(t.listener.master);
    close_terminal(t);

    report_syscalls(argv[0]);
    if (game != nullptr) report_start_up(game);
    return 0;
}
