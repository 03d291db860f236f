#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <algorithm>

#include "hosts/vga/cursor_blink.h"

// The page's side of the host lives in page.js, on the `kronobal` object: the queue of keys
// its events made, the promise a key read sleeps on, the canvas.

EM_JS(int, page_take_key, (), { return kronobal.takeKey(); });

// The page's screen reader hears what is new on the screen.
EM_JS(void, page_screen_still, (), { kronobal.still(); });

EM_JS(void, page_show, (const void* pixels, int x, int y, int width, int height),
      { kronobal.show(pixels, x, y, width, height); });

// Resolves when a key is queued, or after `timeout_ms` (never, when negative).
EM_ASYNC_JS(void, page_wait_for_key, (int timeout_ms), { await kronobal.keyArrival(timeout_ms); });

namespace web {

namespace {

// Longest a game that only tests for keys may hold the page without a yield.
constexpr std::int64_t MAX_MS_WITHOUT_YIELD = 50;

// 0x00RRGGBB to the bytes R, G, B, 255 that an ImageData holds, as a little-endian word.
std::uint32_t canvas_pixel(vga::Pixel pixel) {
    return 0xFF000000u | (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

void take_keys(pc::Keyboard& keyboard) {
    for (int key = page_take_key(); key >= 0; key = page_take_key())
        pc::push_key(keyboard, static_cast<pc::KeyCode>(key));
}

}  // namespace

WebHost::WebHost(std::int64_t start_seconds)
    : canvas_pixels_(vga::PICTURE_WIDTH * vga::PICTURE_HEIGHT, canvas_pixel(vga::palette[0])),
      start_seconds_(start_seconds),
      start_ms_(static_cast<std::int64_t>(emscripten_get_now())),
      last_yield_ms_(start_ms_) {}

std::int64_t WebHost::monotonic_ms() { return static_cast<std::int64_t>(emscripten_get_now()); }

std::int64_t WebHost::calendar_seconds() { return start_seconds_ + (monotonic_ms() - start_ms_) / 1000; }

bool WebHost::run_shell() { return false; }

void WebHost::present(const pc::TextScreen& screen) { picture_.present(screen, monotonic_ms()); }

void WebHost::screen_still(const pc::TextScreen&) { page_screen_still(); }

void WebHost::show() {
    const vga::PixelRect& unshown = picture_.unshown();
    if (unshown.empty()) return;
    const vga::Raster& raster = picture_.raster();
    for (int y = unshown.y; y < unshown.y + unshown.height; ++y) {
        const int first = y * vga::PICTURE_WIDTH + unshown.x;
        std::transform(&raster.pixels[first], &raster.pixels[first + unshown.width], &canvas_pixels_[first],
                       canvas_pixel);
    }
    page_show(canvas_pixels_.data(), unshown.x, unshown.y, unshown.width, unshown.height);
    picture_.mark_shown();
}

void WebHost::sleep_ms(int milliseconds) {
    emscripten_sleep(static_cast<unsigned>(std::max(milliseconds, 0)));
    last_yield_ms_ = monotonic_ms();
}

void WebHost::wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) {
    take_keys(keyboard);
    std::int64_t now = monotonic_ms();
    switch (why) {
        case pc::Wait::key_test:
        case pc::Wait::collect:
            if (now - last_yield_ms_ >= MAX_MS_WITHOUT_YIELD) {
                show();
                sleep_ms(0);
                take_keys(keyboard);
            }
            return;
        case pc::Wait::pause: {
            // One sleep, cut short only by the cursor's blink: the PC measures the pause
            // against its running deadline and calls again for what is left.
            std::int64_t wake = now + std::max(timeout_ms, 0);
            if (picture_.cursor_shown()) {
                picture_.draw(now);
                wake = std::min(wake, vga::next_cursor_blink_ms(now));
            }
            show();
            sleep_ms(static_cast<int>(wake - now));
            take_keys(keyboard);
            return;
        }
        case pc::Wait::key_read:
            while (!pc::has_key(keyboard)) {
                now = monotonic_ms();
                int timeout = -1;
                if (picture_.cursor_shown()) {
                    picture_.draw(now);
                    timeout = static_cast<int>(std::max<std::int64_t>(vga::next_cursor_blink_ms(now) - now, 1));
                }
                show();
                page_wait_for_key(timeout);
                last_yield_ms_ = monotonic_ms();
                take_keys(keyboard);
            }
            return;
    }
}

}  // namespace web
