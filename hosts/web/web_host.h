// The game in a browser page: the PC screen drawn by the VGA rasteriser onto the page's
// canvas, keys from the page's key events, buttons and taps. The game's blocking waits
// become yields to the browser (emscripten's Asyncify), so the page keeps answering: a
// pause sleeps, a key read sleeps until a key comes, and the picture goes to the canvas
// before every one of them. Built only with emscripten.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/vga/host_picture.h"
#include "pc/host.h"

namespace web {

class WebHost final : public pc::Host {
   public:
    // `start_seconds`: the calendar time at the start, in seconds since 1970.
    explicit WebHost(std::int64_t start_seconds);

    // Brings the raster up to date; the canvas gets it at the next yield.
    void present(const pc::TextScreen& screen) override;
    // The live region tells what is new on the screen (page.js asks kronobal_screen_news).
    void screen_still(const pc::TextScreen& screen) override;
    // Takes the keys the page has queued. A pause and a key read first put the picture on
    // the canvas and then sleep, waking for the cursor's blink; a key test or a collect
    // returns at once, but after a while without any yield it yields once, so that a game
    // that only looks for keys cannot freeze the page.
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override;
    std::int64_t monotonic_ms() override;
    std::int64_t calendar_seconds() override;
    // A browser has no command interpreter to run: false, and the game says so.
    bool run_shell() override;

    // Puts what was drawn and not yet shown on the canvas: the page shows it at its next
    // frame. For the screen the game ends on, after which nothing waits any more.
    void show();

   private:
    void sleep_ms(int milliseconds);

    vga::HostPicture picture_;                  // unshown: not yet on the canvas
    std::vector<std::uint32_t> canvas_pixels_;  // the raster as the canvas's RGBA bytes
    std::int64_t start_seconds_;
    std::int64_t start_ms_;
    std::int64_t last_yield_ms_;
};

}  // namespace web
