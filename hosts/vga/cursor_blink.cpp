#include "hosts/vga/cursor_blink.h"

namespace vga {

std::int64_t frame_at(std::int64_t ms) { return ms * FRAMES_PER_1000_SECONDS / 1000000; }

std::int64_t frame_start_ms(std::int64_t frame) {
    return (frame * 1000000 + FRAMES_PER_1000_SECONDS - 1) / FRAMES_PER_1000_SECONDS;
}

bool cursor_lit(std::int64_t ms) { return (frame_at(ms) / CURSOR_BLINK_FRAMES) % 2 == 0; }

std::int64_t next_cursor_blink_ms(std::int64_t ms) {
    const std::int64_t next_phase = frame_at(ms) / CURSOR_BLINK_FRAMES + 1;
    return frame_start_ms(next_phase * CURSOR_BLINK_FRAMES);
}

}  // namespace vga
