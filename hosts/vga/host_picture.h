// The picture a VGA host keeps of the PC's screen: the raster, the part of it drawn and not
// yet shown, and the cursor's blink. The window and the page each show it their own way.
#pragma once

#include <cstdint>
#include <memory>

#include "hosts/vga/rasteriser.h"
#include "pc/text_screen.h"

namespace vga {

class HostPicture {
   public:
    HostPicture();

    // Keeps `screen` (the PC's own, which outlives the host) and draws it as it is at `now`
    // on the host's clock.
    void present(const pc::TextScreen& screen, std::int64_t now);
    // Draws the kept screen again as it is at `now`: for the cursor's blink. Nothing before
    // the first present.
    void draw(std::int64_t now);
    // Whether the kept screen shows its cursor, so that the host must wake for the blink.
    bool cursor_shown() const;

    const Raster& raster() const { return *raster_; }
    // Drawn into the raster and not yet shown; empty when all of it is shown.
    const PixelRect& unshown() const { return unshown_; }
    // The host has shown what was unshown.
    void mark_shown() { unshown_ = {}; }

   private:
    std::unique_ptr<Raster> raster_;
    const pc::TextScreen* screen_ = nullptr;
    PixelRect unshown_;
};

}  // namespace vga
