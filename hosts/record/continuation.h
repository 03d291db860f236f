// Going on with a recorded game (--continue FILE): what is checked before the game starts,
// so that every refusal comes first and leaves the file as it was, and the one change ever
// made to what the file holds: cutting off a quit at its end, and a half-written last line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "hosts/record/continue_question.h"
#include "hosts/record/key_script.h"
#include "hosts/record/screen_check.h"

namespace record {

inline constexpr int EXIT_NOT_A_RECORDING = 65;  // not a recording, or a game with nothing left to play
inline constexpr int EXIT_CANT_READ = 66;        // no such file, unreadable, a symbolic link
// (EXIT_CANT_CREATE, 73, from recording_host.h: a file that cannot be written, or one that
// another program is playing.)

// The game as the hosts that continue it need it; each host's main.cpp wires it in.
struct Game {
    std::function<int()> run{};        // plays a whole game on the PC
    std::function<void()> restart{};   // the world as at program start, for a second game in one run
    std::function<bool()> won{};       // whether the game played last was won
    TurnScreen turn_screen = nullptr;  // whether a screen is a turn screen, to check them
    QuestionStyle question{};          // how the question whether to go on with a kept game looks
};

struct Continuation {
    int refusal = 0;             // 0, or the exit status when the game cannot go on; `message` says why
    std::string message;         // "cannot continue FILE: why"
    KeyScript recording;         // the keys to replay: the whole lines, without a quit at their end
    std::size_t keep_bytes = 0;  // how much of the file stays; the rest is cut before play goes on
    std::size_t file_bytes = 0;
    int fd = -1;          // the file, open for appending and locked; the caller closes it or hands it on
    bool ended = false;   // refused because its game was won or quit before its first turn
    bool in_use = false;  // refused because another program holds its lock
    bool quit = false;    // its game was quit: it goes on from the turn before the quit
    // Empty, or where the look ahead's replay parted from the recording, in one line.
    std::string parting;
};

// Whether the recording is replayed once with no one watching before the game goes on, to
// see how it ends. The look ahead stops the game with a C++ exception; a host that cannot
// catch one (the browser's build) knows otherwise that its game was neither won nor quit.
enum class LookAhead { replay, known_unfinished };

// Reads the recording at `path` and sees, playing it in the edition it was played in, how it
// ends: a game still being played goes on
// from its last key, a game the player quit from the turn before the quit, a won game not
// at all. The file is locked from before it is read, and refused when another program
// holds its lock; nothing in it changes here (cut_recording does that, once play begins).
Continuation prepare_continuation(const std::string& path, const Game& game, LookAhead look = LookAhead::replay);

// Cuts the file to its keep_bytes. Empty, or why it could not be done.
std::string cut_recording(const Continuation& continuation);

}  // namespace record
