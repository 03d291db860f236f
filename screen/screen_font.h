// The game's own screen font, zodid.fnt, which draws the Kamenicky code page. It is read
// once, on the first call that finds it, and put into the character generator whenever a
// text mode has been set, for setting a mode puts the built-in font back.
#pragma once

#include <array>
#include <cstdint>

namespace kronobal {

// The file: a 7-byte header nobody reads, then 256 glyphs of 32 bytes for the codes 0-255
// in order, each byte a row of 8 pixels (bit 7 leftmost), rows 0-15 shown.
inline constexpr int FONT_HEADER_SIZE = 7;
inline constexpr int FONT_FILE_SIZE = FONT_HEADER_SIZE + 256 * 32;

// The file's bytes once read, zero where a short file did not reach; never changed after.
extern std::array<std::uint8_t, FONT_FILE_SIZE> font_buffer;
// 1 once the file has been opened and read; while it cannot be opened, every load tries again.
extern int font_loaded;

// Reads zodid.fnt from the current directory into font_buffer, up to 8199 bytes, and sets
// font_loaded: 1 when it opened, however much it held; 0 when it could not be opened.
void read_font_file();

// Puts the file's 256 glyphs into the character generator, reading the file first when it
// has not been read yet. Without the file the generator keeps the font it has, and nothing
// is said: the game goes on in the built-in font.
void load_screen_font();

// Puts the built-in 8x16 font back, before the screen goes to another program and at the end.
void restore_screen_font();

// Forgets the file, as at program start. The game never calls it (one run is one game);
// hosts and tests that play several games in one process do, with reset_world.
void forget_screen_font();

}  // namespace kronobal
