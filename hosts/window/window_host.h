// The game in a desktop window: the PC screen drawn by the VGA rasteriser, the window's keys
// as PC key codes, real time. Needs SDL's video set up and a window, a renderer and a
// 720x400 streaming texture (XRGB8888) of that renderer (see session.h).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "hosts/vga/host_picture.h"
#include "hosts/window/sharp_picture.h"
#include "pc/host.h"

namespace window {

class WindowHost final : public pc::Host {
   public:
    WindowHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* picture);

    // Redraws the cells that changed; the window shows them at most once a VGA frame
    // (70 Hz), so a game that writes thousands of cells between two pauses costs one frame.
    void present(const pc::TextScreen& screen) override;
    // Handles the window's events and shows what is due: a key pressed, or a click with the
    // left button on the picture, which presses what a tap on the page would (see
    // hosts/pointer/click.h); then blocks in SDL's event wait
    // (never spinning) until the pause ends or a key comes, waking only for a frame still
    // to be shown and for the cursor's blink. Ends the game (GameInterrupted with status 0)
    // once the window is closed or the process is asked to quit (SIGINT, SIGTERM).
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override;
    std::int64_t calendar_seconds() override;
    // With a terminal on standard input: the window hides, the player's shell runs in that
    // terminal, and the window comes back when it ends. Without one there is nowhere to run
    // it: false, and the game says so.
    bool run_shell() override;

    // Frames the window has shown so far.
    int frames_shown() const { return frames_shown_; }

   private:
    void show_frame(std::int64_t now);
    void show_if_due(std::int64_t now);
    void handle_events(pc::Keyboard& keyboard);
    void handle(const SDL_Event& event, pc::Keyboard& keyboard);
    void click(int x, int y, pc::Keyboard& keyboard);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* picture_;
    vga::HostPicture kept_picture_;           // unshown: not yet in the texture
    const pc::TextScreen* screen_ = nullptr;  // the PC's, once presented: what a click reads
    bool repaint_ = true;                     // the window lost its picture (exposed, resized)
    std::int64_t next_frame_ms_ = 0;          // no frame is shown before this
    bool quit_ = false;
    bool drop_next_text_ = false;  // the text of a key press already taken as a key
    int frames_shown_ = 0;
    SharpPicture sharp_;  // the picture at its whole scale, smoothed from there
};

}  // namespace window
