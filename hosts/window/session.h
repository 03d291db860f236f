// Plays a game in a desktop window of its own, on SDL.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "hosts/record/recorded_play.h"

namespace window {

// What the window host draws with.
struct WindowParts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;  // 720x400, XRGB8888, streaming, sampled nearest
};

// Starts SDL's video and opens the window at the largest whole scale that fits the screen.
// Nothing, after one line on standard error, when that cannot be done.
std::optional<WindowParts> open_window();

// Closes the window and stops SDL.
void close_window(const WindowParts& parts);

// Opens the window, runs `game` on a freshly powered PC shown in it and closes it. Returns
// the game's exit status; 0 when the window was closed or the process asked to quit; 1
// when no window can be opened. With a record file, the game is recorded to it, or goes on
// with the game recorded in it (see hosts/record); when that cannot be, the refusal's
// status after one line on standard error.
int play_in_window(const record::Game& game, const record::RecordFile& file = {});

}  // namespace window
