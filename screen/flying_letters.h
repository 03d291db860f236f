// One line of text flown into place: the letters start on random cells and move one cell
// a step into a centred line on row 21, in one random bright colour; then the screen
// scrolls up and out. The title and the credits are made of such lines.
#pragma once

#include <array>
#include <cstdint>

namespace kronobal {

struct FlyingLetter {
    std::int16_t x;         // current column, from 1
    std::int16_t y;         // current row, from 1
    std::int16_t target_x;  // where it ends
    std::int16_t target_y;
    std::int16_t character;  // the byte of the text it shows
};

// Entry i belongs to byte i of the line being flown; shared by every line.
inline constexpr int MAX_FLYING_LETTERS = 81;
extern std::array<FlyingLetter, MAX_FLYING_LETTERS> flying_letters;

inline constexpr int FLYING_ROW = 21;
// A line this long or longer flies in 80 columns, a shorter one in 40.
inline constexpr int WIDE_LINE_LENGTH = 36;
inline constexpr int ARRIVED_PAUSE_MS = 500;
inline constexpr int SCROLL_OUT_PAUSE_MS = 50;

// One of the nine colours a line flies in: white, yellow, light magenta, magenta, light
// grey, light blue, light green, light cyan, light red.
int random_color();

// Gives the letter its target and character, and a random start cell: x drawn first, in
// 1 to width - 1 (never the last column), then y in 1 to 24 (never the bottom row).
void init_letter(FlyingLetter& letter, int target_x, int target_y, std::uint8_t character);

// Erases the letter, moves it one cell toward its target (diagonally until level with it
// one way, then straight on) and draws it again.
void step_letter(FlyingLetter& letter);

// Flies `text` (at most 81 bytes) in the 40- or 80-column mode its length chooses, pausing
// `step_delay` ms after every letter's step (half that, rounded down, in 80 columns), then
// holds it for 500 ms and scrolls the screen empty, a line every 50 ms. Reads no keys.
// Leaves the mode set, the cursor hidden on the bottom row, the screen empty.
void fly_text(int step_delay, const char* text);

// Scrolls the whole screen up and out from the bottom row, a console line feed every 50 ms,
// in the current colours.
void scroll_screen_away();

}  // namespace kronobal
