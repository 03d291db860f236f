// When the VGA's text cursor is lit. The CRTC blinks it from the vertical retrace: it
// toggles every 8 frames (lit 8, dark 8), and the 400-line text modes run at 70 Hz
// (a 28.322 MHz dot clock over 900 x 449 dots), so the cursor is lit for 8/70 s, about
// 114 ms, out of every 228 ms. The counter runs freely: moving the cursor does not
// restart it.
#pragma once

#include <cstdint>

namespace vga {

inline constexpr std::int64_t FRAMES_PER_1000_SECONDS = 70086;  // 70.086 Hz
inline constexpr std::int64_t CURSOR_BLINK_FRAMES = 8;

// The frame the display is in at `ms` on a clock that started with frame 0.
std::int64_t frame_at(std::int64_t ms);

// The first millisecond of frame `frame` (the inverse of frame_at, rounded up).
std::int64_t frame_start_ms(std::int64_t frame);

// Whether a visible cursor is lit at `ms`.
bool cursor_lit(std::int64_t ms);

// The first millisecond after `ms` at which the cursor goes on or off.
std::int64_t next_cursor_blink_ms(std::int64_t ms);

}  // namespace vga
