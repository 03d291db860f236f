// What a host (the terminal, the window, the browser's page, the key script, and the
// recorder that wraps the terminal or the window) offers the emulated PC. The PC is the only
// caller; the game never sees a host. Every call happens on the game's one thread.
#pragma once

#include <cstdint>

#include "pc/keyboard.h"
#include "pc/text_screen.h"

namespace pc {

struct TimeOfDay {
    int hours = 0;    // 0-23
    int minutes = 0;  // 0-59
    int seconds = 0;  // 0-59
};

// Why the PC waits for input.
enum class Wait {
    key_test,  // the game asks whether a key is waiting: look, but do not block
    pause,     // a pause: wait up to timeout_ms, buffering whatever is typed
    key_read,  // the game blocks until a key comes: wait as long as it takes
    collect,   // the game is about to throw waiting keys away: take in what has arrived
};

class Host {
   public:
    virtual ~Host() = default;

    // Show the screen as it is now. Called before every pause and before every blocking
    // wait for a key; a host that draws only what changed may be called often.
    virtual void present(const TextScreen& screen) = 0;

    // Put any keys that have arrived into the keyboard buffer. For Wait::pause, return
    // after at most timeout_ms; for Wait::key_read, return once a key is in the buffer;
    // for Wait::key_test and Wait::collect, return at once.
    // A host that must end the game (the keys ran out, the terminal closed, a signal)
    // throws GameInterrupted from here: the game holds no resources, so unwinding is safe.
    virtual void wait_for_input(Wait why, int timeout_ms, Keyboard& keyboard) = 0;

    // A monotonic clock in milliseconds; pauses are measured against it.
    virtual std::int64_t monotonic_ms() = 0;
    // Calendar time in seconds since 1970.
    virtual std::int64_t calendar_seconds() = 0;
    // The local time of day: by default that of the host's own calendar, in the time zone
    // of the process, as every host has it.
    virtual TimeOfDay time_of_day();

    // Run the player's command interpreter and wait for it to end; the host gives it the
    // screen and takes it back. Returns false when it could not be started at all.
    virtual bool run_shell() = 0;

    // The monotonic moment before which no key can arrive, as far as the host knows: a replay
    // knows when its next key comes, a person's keys can come at any moment (0).
    virtual std::int64_t no_key_before_ms() { return 0; }

    // The screen stands still for the player to read: the game reads a key now (at every
    // read, a key typed ahead or not), or begins a pause of at least READING_PAUSE_MS (a
    // flying line has landed). A host that tells the player what is new (plain lines, a
    // screen reader's announcements) tells it here, in the game's own time. It must take no
    // time and no keys: a recording or a replay plays the same with it or without.
    virtual void screen_still(const TextScreen& /*screen*/) {}
};

// A pause this long leaves the screen still long enough to read.
inline constexpr int READING_PAUSE_MS = 250;

// The local time of day at a calendar second (seconds since 1970), in the time zone of the
// process, worked out in 64 bits: right to the year 9999 and beyond, where time_t is 32
// bits too.
TimeOfDay local_time_of_day(std::int64_t calendar_seconds);
// The same through a year before 2038 with the same calendar: how it is found where time_t
// cannot hold the moment.
TimeOfDay local_time_of_day_in_equivalent_year(std::int64_t calendar_seconds);

// Thrown by a host to end the game early; carries the exit status the host wants.
struct GameInterrupted {
    int exit_status;
};

}  // namespace pc
