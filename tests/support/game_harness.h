// Plays the game in-process on the script host: virtual time, a fixed clock, keys from a
// key script. Each test starts from a new game with new_game().
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pc/text_screen.h"

namespace harness {

inline constexpr std::int64_t FIXED_TIME = 1000000000;  // 2001-09-09 01:46:40 UTC

struct Screen {
    int keys_pressed = 0;
    std::int64_t ms = 0;
    pc::TextScreen screen;
};

struct Played {
    int status = 0;             // the game's exit status, or 2 when the keys ran out
    std::vector<Screen> waits;  // the screen each time the game blocked for a key
    Screen final_screen;
    int keys_pressed = 0;
};

struct Options {
    std::int64_t start_time = FIXED_TIME;
    int patience_ms = 0;
};

// Puts the world back as a game starts.
void new_game();

// Runs `body` on a freshly powered PC fed with `keys` (key script syntax).
Played run(const std::string& keys, const std::function<void()>& body, Options options = {});

// The whole game, with a key waiting when the title starts (so it skips the animation and
// goes straight to the intro): `keys` begin with the key that ends the intro. Key counts
// and the keys_pressed of the screens include that first key.
inline constexpr const char* TITLE_KEY = "<Space> ";
Played play_game(const std::string& keys, Options options = {});

// Turns of the turn loop from wherever the world stands now, until the game is over or
// the keys run out.
Played play_turns(const std::string& keys, Options options = {});

// Row `row` (from 1) decoded as Kamenicky, trailing spaces removed.
std::string row(const pc::TextScreen& screen, int row);
// All 25 rows, one per line, trailing spaces and empty bottom lines kept as they are.
std::string text(const pc::TextScreen& screen);
// The text colour digits (hex) of one row.
std::string fg_row(const pc::TextScreen& screen, int row);

// Compares a screen with tests/golden/NAME.txt: the mode and cursor, the text rows in
// Kamenicky, then the colours. When and after how many keys it was taken is left out, so
// that tests reaching the same screen by different ways share one file.
// With KRONOBAL_UPDATE_GOLDEN=1 in the environment the file is written instead.
void expect_golden(const std::string& name, const Screen& screen);

// Kamenicky bytes of a UTF-8 text, for comparing with what the game stores.
std::string kamenicky(const std::string& utf8);

}  // namespace harness
