#include "hosts/window/window_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "hosts/pointer/click.h"
#include "hosts/shell/shell.h"
#include "hosts/vga/cursor_blink.h"
#include "hosts/window/geometry.h"
#include "hosts/window/key_map.h"

namespace window {

namespace {

constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::max();

// A key with a character of its own: with Alt or Ctrl it was taken as a key, and the text
// SDL may send for it as well must not count again.
bool types_text(SDL_Keycode key) { return key >= SDLK_SPACE && key < SDLK_DELETE; }

}  // namespace

WindowHost::WindowHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* picture)
    : window_(window), renderer_(renderer), picture_(picture) {}

std::int64_t WindowHost::monotonic_ms() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

std::int64_t WindowHost::calendar_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

void WindowHost::show_frame(std::int64_t now) {
    if (const vga::PixelRect& unshown = kept_picture_.unshown(); !unshown.empty()) {
        const SDL_Rect rect = {unshown.x, unshown.y, unshown.width, unshown.height};
        const vga::Pixel* first = &kept_picture_.raster().pixels[unshown.y * vga::PICTURE_WIDTH + unshown.x];
        SDL_UpdateTexture(picture_, &rect, first, vga::PICTURE_WIDTH * static_cast<int>(sizeof(vga::Pixel)));
        kept_picture_.mark_shown();
    }
    // Measured every time: the window may have been resized, made full-screen or moved to
    // a screen of another density.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Rect place = picture_rect(width, height);
    const SDL_Rect target = {place.x, place.y, place.width, place.height};
    SDL_Texture* const shown = sharp_.texture_for(renderer_, picture_, place);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown, nullptr, &target);
    SDL_RenderPresent(renderer_);
    repaint_ = false;
    ++frames_shown_;
    next_frame_ms_ = vga::frame_start_ms(vga::frame_at(now) + 1);
}

void WindowHost::show_if_due(std::int64_t now) {
    if ((repaint_ || !kept_picture_.unshown().empty()) && now >= next_frame_ms_) show_frame(now);
}

void WindowHost::present(const pc::TextScreen& screen) {
    const std::int64_t now = monotonic_ms();
    kept_picture_.present(screen, now);
    screen_ = &screen;
    show_if_due(now);
}

void WindowHost::click(int x, int y, pc::Keyboard& keyboard) {
    if (screen_ == nullptr) return;
    Size window;
    Size drawable;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    SDL_GetRendererOutputSize(renderer_, &drawable.width, &drawable.height);
    const PicturePoint point = point_on_picture(window, drawable, x, y);
    if (const auto pc_key = pointer::click_key(*screen_, point.x, point.y)) pc::push_key(keyboard, *pc_key);
}

void WindowHost::handle(const SDL_Event& event, pc::Keyboard& keyboard) {
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
            repaint_ = true;  // exposed, resized, shown: whatever it was, draw it all again
            break;
        case SDL_KEYDOWN: {
            const SDL_Keysym key = event.key.keysym;
            drop_next_text_ = false;
            if (toggles_fullscreen(key.sym, key.mod)) {
                if (event.key.repeat == 0) {
                    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                    repaint_ = true;
                }
            } else if (const auto pc_key = pressed_key(key.sym, key.mod)) {
                pc::push_key(keyboard, *pc_key);
                drop_next_text_ = types_text(key.sym);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) click(event.button.x, event.button.y, keyboard);
            break;
        case SDL_TEXTINPUT:
            if (drop_next_text_) {
                drop_next_text_ = false;
                break;
            }
            typed_keys(event.text.text, [&](pc::KeyCode pc_key) { pc::push_key(keyboard, pc_key); });
            break;
        default: break;
    }
}

void WindowHost::handle_events(pc::Keyboard& keyboard) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event, keyboard);
}

void WindowHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    const std::int64_t deadline = monotonic_ms() + (why == pc::Wait::pause && timeout_ms > 0 ? timeout_ms : 0);
    for (;;) {
        handle_events(keyboard);
        if (quit_) throw pc::GameInterrupted{0};
        const std::int64_t now = monotonic_ms();
        if (kept_picture_.cursor_shown()) kept_picture_.draw(now);  // the blink
        show_if_due(now);

        std::int64_t wake = NEVER;
        switch (why) {
            case pc::Wait::key_read:
                if (pc::has_key(keyboard)) return;
                break;
            case pc::Wait::pause:
                if (now >= deadline) return;
                wake = deadline;
                break;
            case pc::Wait::key_test:
            case pc::Wait::collect: return;
        }
        if (repaint_ || !kept_picture_.unshown().empty()) wake = std::min(wake, next_frame_ms_);
        if (kept_picture_.cursor_shown()) wake = std::min(wake, vga::next_cursor_blink_ms(now));
        if (wake == NEVER) {
            SDL_WaitEvent(nullptr);
        } else if (wake > now) {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(wake - now, 1 << 30)));
        }
    }
}

bool WindowHost::run_shell() {
    if (shell::forbidden() || isatty(STDIN_FILENO) == 0) return false;
    SDL_HideWindow(window_);
    SDL_PumpEvents();
    const bool started = shell::run_and_wait(shell::choose_shell(std::getenv("SHELL")));
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    // Nothing typed into the hidden window counts; the game waits for keys anew.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
    repaint_ = true;
    return started;
}

}  // namespace window
