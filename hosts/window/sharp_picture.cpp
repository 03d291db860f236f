#include "hosts/window/sharp_picture.h"

#include <algorithm>

#include "hosts/vga/rasteriser.h"

namespace window {

WholeScale whole_scale_within(int width, int height) {
    return {std::max(1, width / vga::PICTURE_WIDTH), std::max(1, height / vga::PICTURE_HEIGHT)};
}

SharpPicture::~SharpPicture() {
    if (whole_ != nullptr) SDL_DestroyTexture(whole_);
}

SDL_Texture* SharpPicture::texture_for(SDL_Renderer* renderer, SDL_Texture* picture, const Rect& place) {
    const WholeScale scale = whole_scale_within(place.width, place.height);
    const int width = vga::PICTURE_WIDTH * scale.across;
    const int height = vga::PICTURE_HEIGHT * scale.down;
    if (width == place.width && height == place.height) return picture;
    if (whole_ == nullptr || !(scale == scale_)) {
        if (whole_ != nullptr) SDL_DestroyTexture(whole_);
        whole_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (whole_ == nullptr) return picture;  // a renderer without target textures: nearest all the way
        SDL_SetTextureScaleMode(whole_, SDL_ScaleModeLinear);
        scale_ = scale;
    }
    SDL_SetRenderTarget(renderer, whole_);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return whole_;
}

}  // namespace window
