#include "pc/machine.h"

#include <algorithm>
#include <climits>

namespace pc {

namespace {
Machine the_machine;

// Late by more than this (the process was stopped, or the game sat waiting for a key):
// the running deadline starts afresh instead of rushing through the next pauses.
constexpr std::int64_t MAX_PAUSE_CATCH_UP_MS = 250;
}  // namespace

Machine& machine() { return the_machine; }

int run_machine(Host& host, const std::function<int()>& game) {
    power_on(host);
    try {
        const int status = game();
        host.present(the_machine.screen);  // what the game left on the screen
        return status;
    } catch (const GameInterrupted& interrupted) {
        return interrupted.exit_status;
    }
}

void power_on(Host& host) {
    // The screen's write serials go on from where they were, so that a reader that looked
    // at the screen before finds everything written on the new one new.
    const std::uint64_t write_serial = the_machine.screen.write_serial;
    the_machine = Machine{};
    the_machine.screen.write_serial = write_serial;
    the_machine.screen.row_serials.fill(++the_machine.screen.write_serial);
    the_machine.host = &host;
}

void set_video_mode(int mode) { set_mode(the_machine.screen, mode); }
int video_mode() { return the_machine.screen.mode; }
int screen_width() { return the_machine.screen.columns; }
void set_text_color(int color) { the_machine.screen.text_color = static_cast<std::uint8_t>(color & 15); }
void set_background_color(int color) { the_machine.screen.background = static_cast<std::uint8_t>(color & 7); }
void clear_text_screen() { clear(the_machine.screen); }
void move_cursor(int column, int row) { move_cursor(the_machine.screen, column, row); }
void write_char(std::uint8_t character) { write_character(the_machine.screen, character); }
void write_chars(const std::uint8_t* characters, std::size_t count) {
    write_characters(the_machine.screen, characters, count);
}
void console_line_feed() { console_line_feed(the_machine.screen); }
void console_carriage_return() { console_carriage_return(the_machine.screen); }
void set_cursor_type(int type) { the_machine.screen.cursor_type = type; }

void stdout_write(const char* text) {
    for (; *text != 0; ++text) stdout_put(the_machine.screen, static_cast<std::uint8_t>(*text));
}

void load_user_font(const std::uint8_t* glyphs) { load_font(the_machine.screen, glyphs); }
void load_builtin_font() { load_builtin_font(the_machine.screen); }

KeyCode read_key_blocking() {
    the_machine.host->screen_still(the_machine.screen);
    while (!has_key(the_machine.keyboard)) {
        the_machine.host->present(the_machine.screen);
        the_machine.host->wait_for_input(Wait::key_read, -1, the_machine.keyboard);
    }
    the_machine.pause_deadline_running = false;
    ++the_machine.keys_read;
    return pop_key(the_machine.keyboard);
}

bool key_waiting() {
    if (!has_key(the_machine.keyboard)) the_machine.host->wait_for_input(Wait::key_test, 0, the_machine.keyboard);
    return has_key(the_machine.keyboard);
}

void discard_waiting_keys() {
    the_machine.host->wait_for_input(Wait::collect, 0, the_machine.keyboard);
    discard_keys(the_machine.keyboard);
}

void pause_ms(int milliseconds) {
    Host& host = *the_machine.host;
    host.present(the_machine.screen);
    if (milliseconds >= READING_PAUSE_MS) host.screen_still(the_machine.screen);
    std::int64_t now = host.monotonic_ms();
    if (!the_machine.pause_deadline_running || now - the_machine.pause_deadline > MAX_PAUSE_CATCH_UP_MS) {
        the_machine.pause_deadline = now;
        the_machine.pause_deadline_running = true;
    }
    if (milliseconds > 0) the_machine.pause_deadline += milliseconds;
    while ((now = host.monotonic_ms()) < the_machine.pause_deadline)
        host.wait_for_input(Wait::pause, static_cast<int>(the_machine.pause_deadline - now), the_machine.keyboard);
}

namespace {

struct CycleCost {
    std::int64_t ms = -1;
    std::uint64_t draws = 0;
    bool operator==(const CycleCost&) const = default;
};

// Moves the clock on by `ms` as pauses that no key ends, and the running deadline with it.
void pass_time(std::int64_t ms) {
    Host& host = *the_machine.host;
    const std::int64_t until = host.monotonic_ms() + ms;
    for (std::int64_t now = host.monotonic_ms(); now < until; now = host.monotonic_ms())
        host.wait_for_input(Wait::pause, static_cast<int>(std::min<std::int64_t>(until - now, INT_MAX)),
                            the_machine.keyboard);
    if (the_machine.pause_deadline_running) the_machine.pause_deadline += ms;
}

}  // namespace

void repeat_until_key(const std::function<void()>& cycle) {
    Host& host = *the_machine.host;
    CycleCost before;
    bool skipped = false;
    while (!key_waiting()) {
        const std::int64_t start_ms = host.monotonic_ms();
        const std::uint64_t start_draws = the_machine.random_draws;
        cycle();
        const CycleCost cost{host.monotonic_ms() - start_ms, the_machine.random_draws - start_draws};
        // Two cycles alike show what every one costs; skipped are those that end before
        // the next key can come, so that the one it comes in is played.
        if (!skipped && cost == before && cost.ms > 0) {
            skipped = true;
            const std::int64_t ahead = host.no_key_before_ms() - host.monotonic_ms();
            const std::int64_t cycles = ahead > 0 ? (ahead - 1) / cost.ms : 0;
            if (cycles > 0) {
                pass_time(cycles * cost.ms);
                skip_random(static_cast<std::uint64_t>(cycles) * cost.draws);
            }
        }
        before = cost;
    }
}

std::int64_t calendar_seconds() { return the_machine.host->calendar_seconds(); }
TimeOfDay time_of_day() { return the_machine.host->time_of_day(); }

// The classic DOS compilers' linear congruential generator, high bits out.
void seed_random(unsigned seed) { the_machine.random_state = seed; }

constexpr std::uint32_t RANDOM_MULTIPLIER = 22695477u;
constexpr std::uint32_t RANDOM_INCREMENT = 1u;

int next_random() {
    the_machine.random_state = the_machine.random_state * RANDOM_MULTIPLIER + RANDOM_INCREMENT;
    ++the_machine.random_draws;
    return static_cast<int>((the_machine.random_state >> 16) & 0x7FFF);
}

// Draws compose: n steps of x -> m x + c are one step x -> M x + C, found by squaring.
void skip_random(std::uint64_t draws) {
    the_machine.random_draws += draws;
    std::uint32_t step_multiplier = RANDOM_MULTIPLIER;
    std::uint32_t step_increment = RANDOM_INCREMENT;
    std::uint32_t multiplier = 1;
    std::uint32_t increment = 0;
    for (std::uint64_t left = draws; left != 0; left >>= 1) {
        if ((left & 1) != 0) {
            multiplier *= step_multiplier;
            increment = increment * step_multiplier + step_increment;
        }
        step_increment *= step_multiplier + 1;
        step_multiplier *= step_multiplier;
    }
    the_machine.random_state = the_machine.random_state * multiplier + increment;
}

std::uint32_t random_generator_state() { return the_machine.random_state; }
void restore_random_generator(std::uint32_t state) { the_machine.random_state = state; }

int scale_random(int n, int r) { return static_cast<int>(static_cast<std::int32_t>(n) * r / 32768); }

int random_index(int n) { return scale_random(n, next_random()); }

bool run_command_interpreter() { return the_machine.host->run_shell(); }

}  // namespace pc
