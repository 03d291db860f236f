#include "hosts/window/geometry.h"

#include <algorithm>

namespace window {

namespace {

int whole_scale(int width, int height) { return std::min(width / SHOWN_WIDTH, height / SHOWN_HEIGHT); }

}  // namespace

int opening_scale(int usable_width, int usable_height) { return std::max(1, whole_scale(usable_width, usable_height)); }

Rect picture_rect(int drawable_width, int drawable_height) {
    const int width = std::max(drawable_width, 1);
    const int height = std::max(drawable_height, 1);
    Rect picture;
    if (width * SHOWN_HEIGHT <= height * SHOWN_WIDTH) {
        picture.width = width;
        picture.height = std::max(1, width * SHOWN_HEIGHT / SHOWN_WIDTH);
    } else {
        picture.height = height;
        picture.width = std::max(1, height * SHOWN_WIDTH / SHOWN_HEIGHT);
    }
    picture.x = (width - picture.width) / 2;
    picture.y = (height - picture.height) / 2;
    return picture;
}

}  // namespace window
