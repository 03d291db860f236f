// The picture made sharp at any size: drawn at the largest whole scale that fits, every VGA
// pixel a block of whole window pixels (nearest), and that copied the rest of the way with
// a smooth filter. So every font row is as tall as the next, wherever the size is not a
// whole multiple; where it is, the copy changes nothing.
#pragma once

#include <SDL.h>

#include "hosts/window/geometry.h"

namespace window {

// The largest whole scale of the 720x400 picture within `width` x `height` pixels, on each
// axis apart, at least 1: 1440x1080 gives 2 across and 2 down.
struct WholeScale {
    int across = 1;
    int down = 1;
    bool operator==(const WholeScale&) const = default;
};
WholeScale whole_scale_within(int width, int height);

// Owns the texture of the whole-scale picture, remade when the scale changes.
class SharpPicture {
   public:
    SharpPicture() = default;
    SharpPicture(const SharpPicture&) = delete;
    SharpPicture& operator=(const SharpPicture&) = delete;
    ~SharpPicture();

    // What to copy onto `place` (with SDL_RenderCopy): `picture` itself where the place is
    // its whole scale, else the whole-scale texture with `picture` drawn into it. Call it
    // before anything else is drawn in the frame: it leaves the window as the target.
    SDL_Texture* texture_for(SDL_Renderer* renderer, SDL_Texture* picture, const Rect& place);

   private:
    SDL_Texture* whole_ = nullptr;
    WholeScale scale_;
};

}  // namespace window
