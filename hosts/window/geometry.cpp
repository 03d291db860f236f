#include "hosts/window/geometry.h"

#include <algorithm>

namespace window {

namespace {

int whole_scale(int width, int height) { return std::min(width / SHOWN_WIDTH, height / SHOWN_HEIGHT); }

}  // namespace

int opening_scale(int usable_width, int usable_height) { return std::max(1, whole_scale(usable_width, usable_height)); }

Rect opening_place(const Rect& usable, const Frame& frame) {
    const int across = frame.left + frame.right;
    const int down = frame.top + frame.bottom;
    const int inside_width = usable.width - across;
    const int inside_height = usable.height - down;
    const int scale = opening_scale(inside_width, inside_height);
    Rect place = {.width = SHOWN_WIDTH * scale, .height = SHOWN_HEIGHT * scale};
    // A title bar or a panel can cost a whole scale: on a 1920x1080 screen, 720x540 instead
    // of 1440x1080. Where the whole scale leaves more than a quarter of the height unused,
    // the window takes the largest 4:3 size there is room for; the sharp scaling keeps every
    // row of the font as tall as the next at any size.
    const int fitting_height = std::min(inside_height, inside_width * 3 / 4) / 3 * 3;
    if (place.height <= fitting_height && place.height * 4 < fitting_height * 3)
        place = {.width = fitting_height / 3 * 4, .height = fitting_height};
    place.x = usable.x + std::max(0, (usable.width - place.width - across) / 2) + frame.left;
    place.y = usable.y + std::max(0, (usable.height - place.height - down) / 2) + frame.top;
    return place;
}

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

PicturePoint point_on_picture(Size window, Size drawable, int x, int y) {
    const Rect picture = picture_rect(drawable.width, drawable.height);
    const double drawable_x = (x + 0.5) * drawable.width / std::max(window.width, 1);
    const double drawable_y = (y + 0.5) * drawable.height / std::max(window.height, 1);
    return {.x = (drawable_x - picture.x) / picture.width, .y = (drawable_y - picture.y) / picture.height};
}

}  // namespace window
