// The checks of a recording's turn screens: at every turn screen a recorder writes
// <screen=H>, H the FNV-1a hash (32 bits, 8 hex digits) of the screen's width and of every
// cell's character and colours, row by row; a replay compares the turn screens it reaches
// with them, and says once where this build and the recording part: a recording replayed
// by a build whose texts or rules changed names the key it drifts off at, not only that it
// ends elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/record/key_replay.h"
#include "hosts/record/key_script.h"
#include "pc/text_screen.h"

namespace record {

// Whether `screen` is a turn screen waiting for its key. The game's own test of its screen
// (kronobal::shows_turn_screen), wired in by each host's main.cpp: the game calls no host
// to say so.
using TurnScreen = bool (*)(const pc::TextScreen& screen);

// This build's version, as a recording's <version=V> names it.
const char* program_version();

std::uint32_t screen_hash(const pc::TextScreen& screen);
// "<screen=H>\n", H in lower-case hex.
std::string screen_check_line(const pc::TextScreen& screen);

// Follows a replay's turn screens against the checks its recording holds.
class PartingWatch {
   public:
    // Checks nothing without a turn screen test, or when the recording names no version (it
    // was made before recordings were checked). `name`: how a message names the recording.
    PartingWatch(std::vector<ScreenCheck> checks, std::optional<std::string> version, TurnScreen turn_screen,
                 std::string name);

    // The screen stands still for the player while `replay` replays the recording.
    void screen_still(const pc::TextScreen& screen, const KeyReplay& replay);

    // Empty until the game and the recording part; then where, in one line.
    const std::string& parting() const { return parting_; }

   private:
    void part(std::size_t keys_pressed, const KeyReplay& replay, const std::string& how);

    std::vector<ScreenCheck> checks_;
    std::size_t next_ = 0;
    std::string version_;
    TurnScreen turn_screen_;
    std::string name_;
    std::string parting_;
};

}  // namespace record
