// Where the picture goes in the window. The PC's monitor showed the 720x400 picture on a 4:3
// tube, so its pixels were a little taller than wide: shown at its own shape it would look
// squashed. Here it is shown at 4:3, as large as the window holds (sharp_picture.h keeps
// it sharp); the window opens at 720 by 540 for a whole step of scale.
#pragma once

namespace window {

inline constexpr int SHOWN_WIDTH = 720;   // the picture's width at scale 1
inline constexpr int SHOWN_HEIGHT = 540;  // its height at scale 1: 4:3

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

// What the window manager draws around the window (its title bar, its borders), in pixels.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The scale the window opens at: the largest whole number whose 4:3 picture fits in the
// usable part of the screen (both in the same units), at least 1.
int opening_scale(int usable_width, int usable_height);

// Where the window opens (its inside, without the frame) on the usable part of the screen:
// at the largest whole scale whose picture fits there with the frame around it, or the
// largest 4:3 size that fits where that whole scale would leave more than a quarter of the
// height unused; the frame centred. Where not even scale 1 fits, the frame from the usable
// part's top left, so that at least the title bar and the top of the picture show.
Rect opening_place(const Rect& usable, const Frame& frame);

// The picture's place in a drawable of this many pixels: the largest 4:3 that fits,
// centred, black around it.
Rect picture_rect(int drawable_width, int drawable_height);

// A point of the picture, from 0 at its left or top edge to 1 at its right or bottom one;
// below 0, or 1 and above, on the black bars around it.
struct PicturePoint {
    double x = 0;
    double y = 0;
};

// Where the mouse at (x, y) of a window `window` big (SDL's window coordinates) is on the
// picture, which is drawn at picture_rect of a drawable `drawable` pixels big (more than the
// window's size on a dense screen); the centre of the pixel under the mouse is taken.
PicturePoint point_on_picture(Size window, Size drawable, int x, int y);

}  // namespace window
