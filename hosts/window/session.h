// Plays a game in a desktop window of its own, on SDL.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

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
// when no window can be opened. With a `record_path`, the game is recorded to that new file
// (see hosts/record); 73, after one line on standard error, when it cannot be created.
int play_in_window(const std::function<int()>& game, const std::string& record_path = "");

}  // namespace window
