#include "hosts/vga/host_picture.h"

#include "hosts/vga/cursor_blink.h"

namespace vga {

HostPicture::HostPicture() : raster_(std::make_unique<Raster>()) {}

void HostPicture::present(const pc::TextScreen& screen, std::int64_t now) {
    screen_ = &screen;
    draw(now);
}

void HostPicture::draw(std::int64_t now) {
    if (screen_ == nullptr) return;
    unshown_ = joined(unshown_, vga::draw(*raster_, *screen_, cursor_lit(now)).changed);
}

bool HostPicture::cursor_shown() const { return screen_ != nullptr && screen_->cursor_type != pc::CURSOR_HIDDEN; }

}  // namespace vga
