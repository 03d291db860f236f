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

// The scale the window opens at: the largest whole number whose 4:3 picture fits in the
// usable part of the screen (both in the same units), at least 1.
int opening_scale(int usable_width, int usable_height);

// The picture's place in a drawable of this many pixels: the largest 4:3 that fits,
// centred, black around it.
Rect picture_rect(int drawable_width, int drawable_height);

}  // namespace window
