// The emulated PC that the game runs on: one text screen, one keyboard buffer, one clock,
// one random generator, all shown and fed by the attached host. These free functions are
// the game's whole view of the platform.
#pragma once

#include <cstdint>
#include <functional>

#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/text_screen.h"

namespace pc {

struct Machine {
    TextScreen screen;
    Keyboard keyboard;
    Host* host = nullptr;
    std::int64_t pause_deadline = 0;  // monotonic ms at which the running pauses end
    bool pause_deadline_running = false;
    std::uint32_t random_state = 1;
    std::uint64_t random_draws = 0;  // values drawn since power-on
    std::uint64_t keys_read = 0;     // keys read_key_blocking has returned since power-on
};

Machine& machine();

// Powers the PC on afresh with this host attached: mode 3, a blank light-grey-on-black
// screen, the cursor at column 1 of row 1, the built-in font, an empty keyboard buffer.
void power_on(Host& host);

// Powers the PC on with `host` attached and plays `game` on it; the host is shown the
// screen the game ended on. Returns the game's exit status, or the one the host asked for
// when it interrupted the game.
int run_machine(Host& host, const std::function<int()>& game);

// Text screen (columns and rows from 1).
void set_video_mode(int mode);
int video_mode();
int screen_width();
void set_text_color(int color);        // 0-15
void set_background_color(int color);  // 0-7
void clear_text_screen();              // blanks in the current colours; the cursor stays
void move_cursor(int column, int row);
void write_char(std::uint8_t character);                              // the console write: wraps and scrolls
void write_chars(const std::uint8_t* characters, std::size_t count);  // write_char for each
void console_line_feed();
void console_carriage_return();
void set_cursor_type(int type);  // CURSOR_HIDDEN, CURSOR_SOLID, CURSOR_NORMAL

// The standard output stream, which is the screen.
void stdout_write(const char* text);

// Video BIOS character generator: 256 glyphs of 32 bytes each, or the built-in font.
void load_user_font(const std::uint8_t* glyphs);
void load_builtin_font();

// Keyboard.
// Tells the host the screen is still; with no key typed ahead, shows the screen and blocks
// until a key comes. No echo.
KeyCode read_key_blocking();
bool key_waiting();
void discard_waiting_keys();  // reads and throws away every key now waiting

// Runs `cycle` again and again while no key is waiting, testing before each one: an
// animation that goes on until the player presses a key. Every cycle must take the same
// game time and draw as many random numbers, whatever numbers it draws, and leave nothing
// behind that the next one does not draw anew. Cycles during which the host knows no key
// can come are then not run one by one: the clock moves over them and the generator jumps
// over their draws at once, so a replay whose next key is years away reaches it in a step.
void repeat_until_key(const std::function<void()>& cycle);

// Clock. A pause shows the screen (a long one tells the host it is still), then waits
// against a running deadline so that many short pauses add up to their nominal total; keys
// typed meanwhile are buffered.
void pause_ms(int milliseconds);
std::int64_t calendar_seconds();
TimeOfDay time_of_day();

// Random generator: values 0 to 32767, seeded once by the game.
void seed_random(unsigned seed);
int next_random();
// Moves the generator on as `draws` calls of next_random would, in a few steps.
void skip_random(std::uint64_t draws);
// The generator's whole state, for a game that takes back a turn: put back, the generator
// draws again the values it drew after it was read. The count of values drawn since power-on
// is not put back; it only ever grows.
std::uint32_t random_generator_state();
void restore_random_generator(std::uint32_t state);

// The game's one way to draw a random number: floor(n * r / 32768) for the next value r,
// the product formed in 32 bits, so the result lies in 0 to n - 1.
int random_index(int n);
// The same scaling for a given value r (0 to 32767).
int scale_random(int n, int r);

// Runs the command interpreter and waits for it; false when it could not be started.
bool run_command_interpreter();

}  // namespace pc
