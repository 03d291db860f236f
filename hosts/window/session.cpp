#include "hosts/window/session.h"

#include <cstdio>
#include <cstdlib>

#include "hosts/record/recorded_play.h"
#include "hosts/record/recording_host.h"
#include "hosts/vga/rasteriser.h"
#include "hosts/window/geometry.h"
#include "hosts/window/window_host.h"

namespace window {

namespace {

std::optional<WindowParts> cannot_open(const char* what, const WindowParts& parts) {
    std::fprintf(stderr, "kronobal-vga: cannot open a window (%s): %s\n", what, SDL_GetError());
    close_window(parts);
    return std::nullopt;
}

// SDL falls back on a driver that shows nothing (offscreen, dummy) where there is no
// display; the game would play unseen. Those run only when SDL_VIDEODRIVER names them.
// Without SDL_VIDEODRIVER, only the desktop's own drivers are tried, so that a display
// that refuses is one line, not a heap of messages from the others.
bool choose_video_driver() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && asked[0] != 0) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool has_x11 = x11 != nullptr && x11[0] != 0;
    const bool has_wayland = wayland != nullptr && wayland[0] != 0;
    if (!has_x11 && !has_wayland) {
        std::fputs(
            "kronobal-vga: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "kronobal plays in a terminal\n",
            stderr);
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, has_wayland && has_x11 ? "wayland,x11" : has_wayland ? "wayland" : "x11");
    return true;
}

Rect usable_bounds(int display) {
    SDL_Rect usable = {};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {.width = SHOWN_WIDTH, .height = SHOWN_HEIGHT};
    return {.x = usable.x, .y = usable.y, .width = usable.w, .height = usable.h};
}

// The window manager's frame, known only once the window is shown and SDL has read the
// manager's notice of it among the window's events (none without a manager, and unknown on
// Wayland, where the window draws its own).
Frame frame_of(SDL_Window* window) {
    Frame frame;
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

}  // namespace

std::optional<WindowParts> open_window() {
    WindowParts parts;
    if (!choose_video_driver()) return std::nullopt;
    // SIGINT and SIGTERM end the game by that signal, as every signal does, not as a
    // closed window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return cannot_open("video", parts);
    const Rect usable = usable_bounds(0);
    const Rect unframed = opening_place(usable, {});
    parts.window = SDL_CreateWindow("Kronobal", unframed.x, unframed.y, unframed.width, unframed.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (parts.window == nullptr) return cannot_open("window", parts);
    // No vsync: the host paces its frames itself, and a present that waited for the
    // monitor would hold the game up between two of its pauses.
    parts.renderer = SDL_CreateRenderer(parts.window, -1, 0);
    if (parts.renderer == nullptr) return cannot_open("renderer", parts);
    // The usable area counts no title bar: with the frame around it the window may not fit,
    // and then its bottom rows, the menu line, would be off the screen. Done once the
    // renderer is made: making it may set the window up anew (SDL does for OpenGL), and a
    // place given before was seen lost.
    if (const Rect framed = opening_place(usable, frame_of(parts.window)); framed != unframed) {
        SDL_SetWindowSize(parts.window, framed.width, framed.height);
        SDL_SetWindowPosition(parts.window, framed.x, framed.y);
    }
    parts.picture = SDL_CreateTexture(parts.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      vga::PICTURE_WIDTH, vga::PICTURE_HEIGHT);
    if (parts.picture == nullptr) return cannot_open("texture", parts);
    SDL_SetTextureScaleMode(parts.picture, SDL_ScaleModeNearest);  // sharp pixels
    SDL_StartTextInput();
    return parts;
}

void close_window(const WindowParts& parts) {
    if (parts.picture != nullptr) SDL_DestroyTexture(parts.picture);
    if (parts.renderer != nullptr) SDL_DestroyRenderer(parts.renderer);
    if (parts.window != nullptr) SDL_DestroyWindow(parts.window);
    SDL_Quit();
}

int play_in_window(const record::Game& game, const record::RecordFile& file) {
    record::RecordedPlay recorded("kronobal-vga", file, game);
    if (recorded.refusal() != 0) return recorded.refusal();
    const std::optional<WindowParts> parts = open_window();
    if (!parts) return 1;
    int status = 0;
    {
        WindowHost host(parts->window, parts->renderer, parts->picture);
        status = recorded.play(host);
    }
    close_window(*parts);
    recorded.report_stop();
    return status;
}

}  // namespace window
