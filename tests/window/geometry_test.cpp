#include "hosts/window/geometry.h"

#include <gtest/gtest.h>

#include <optional>

#include "hosts/pointer/click.h"
#include "hosts/window/sharp_picture.h"

namespace {

TEST(WindowGeometry, OpensAtTheLargestWholeScaleThatFitsAndAtLeastOnce) {
    struct Case {
        int width, height, scale;
    };
    for (const Case c : {Case{1920, 1080 - 40, 1}, Case{1920, 1080, 2}, Case{1600, 1200, 2}, Case{3840, 2160, 4},
                         Case{2560, 1440, 2}, Case{640, 480, 1}, Case{0, 0, 1}}) {
        EXPECT_EQ(window::opening_scale(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
}

TEST(WindowGeometry, ThePictureIsTheLargestFourToThreeThatFitsCentred) {
    struct Case {
        int width, height;
        window::Rect picture;
    };
    for (const Case c : {
             Case{720, 540, {0, 0, 720, 540}},
             Case{1440, 1080, {0, 0, 1440, 1080}},
             Case{1920, 1080, {240, 0, 1440, 1080}},  // letterboxed at the sides
             Case{1500, 1500, {0, 187, 1500, 1125}},  // and above and below
             Case{1439, 1080, {0, 0, 1439, 1079}},    // no longer down to the whole scale below
             Case{1280, 800, {107, 0, 1066, 800}},
             Case{360, 540, {0, 135, 360, 270}},  // smaller than 1x
             Case{720, 100, {293, 0, 133, 100}},
             Case{0, 0, {0, 0, 1, 1}},
         }) {
        EXPECT_EQ(window::picture_rect(c.width, c.height), c.picture) << c.width << "x" << c.height;
    }
}

TEST(WindowGeometry, TheSharpPictureIsDrawnAtTheLargestWholeScaleOnEachAxis) {
    struct Case {
        int width, height;
        window::WholeScale scale;
    };
    for (const Case c : {
             Case{720, 540, {1, 1}}, Case{1066, 800, {1, 2}},    // 1280x800: every font row two pixels, then smoothed
             Case{1440, 1080, {2, 2}},                           // 1920x1080: not 2 or 3 pixels a row, but 2.7 each
             Case{2880, 2160, {4, 5}}, Case{1440, 800, {2, 2}},  // whole on both axes: nothing smoothed
             Case{360, 270, {1, 1}},                             // smaller than the picture: smoothed down
         }) {
        EXPECT_EQ(window::whole_scale_within(c.width, c.height), c.scale) << c.width << "x" << c.height;
    }
}

TEST(WindowGeometry, OpensWithItsFrameInsideTheUsableAreaAndTheFrameCentred) {
    struct Case {
        window::Rect usable;
        window::Frame frame;
        window::Rect place;
    };
    for (const Case c : {
             // No window manager: scale 2 fills the height of 1920x1080.
             Case{{0, 0, 1920, 1080}, {}, {240, 0, 1440, 1080}},
             // A title bar of 20 pixels and borders of 1: scale 2 no longer fits, and scale 1 would
             // leave half the height unused: the largest 4:3 that fits, 1412x1059.
             Case{{0, 0, 1920, 1080}, {.top = 20, .left = 1, .bottom = 1, .right = 1}, {254, 20, 1412, 1059}},
             // A panel above: the usable area starts lower, and the frame is centred in it.
             Case{{0, 32, 1920, 1048}, {.top = 24, .left = 4, .bottom = 4, .right = 4}, {280, 32 + 24, 1360, 1020}},
             // Scale 1 that fills more than three quarters of the height stays whole.
             Case{{0, 0, 1024, 700}, {.top = 20}, {152, 20 + 70, 720, 540}},
             // Room for scale 2 with its frame: 1600x1200.
             Case{{0, 0, 1600, 1200}, {.top = 30, .left = 5, .bottom = 5, .right = 5}, {80, 30 + 42, 1440, 1080}},
             // A second screen to the right of the first: scale 3, as 5 is too tall with the title bar.
             Case{{1920, 0, 3840, 2160}, {.top = 20}, {1920 + 840, 20 + 260, 2160, 1620}},
             // Smaller than scale 1 with its frame: from the top left, title bar first.
             Case{{0, 0, 640, 480}, {.top = 20, .left = 2, .bottom = 2, .right = 2}, {2, 20, 720, 540}},
         }) {
        EXPECT_EQ(window::opening_place(c.usable, c.frame), c.place)
            << c.usable.x << "," << c.usable.y << " " << c.usable.width << "x" << c.usable.height << " frame top "
            << c.frame.top;
    }
}

TEST(WindowGeometry, AClickFallsInTheCellUnderItThroughTheBlackBars) {
    struct Case {
        window::Size window, drawable;
        int x, y, columns;
        std::optional<pointer::Position> cell;
    };
    const window::Size full_hd = {1920, 1080};  // the picture: 1440x1080 from x 240; a cell 18x43.2
    const window::Size square = {1500, 1500};   // the picture: 1500x1125 from y 187; a cell 18.75x45
    for (const Case c : {
             Case{full_hd, full_hd, 240, 0, 80, pointer::Position{1, 1}},  // the picture's first pixel
             Case{full_hd, full_hd, 239, 540, 80, std::nullopt},           // the bar to its left
             Case{full_hd, full_hd, 1679, 1079, 80, pointer::Position{80, 25}},
             Case{full_hd, full_hd, 1680, 540, 80, std::nullopt},  // the bar to its right
             Case{full_hd, full_hd, 257, 42, 80, pointer::Position{1, 1}},
             Case{full_hd, full_hd, 258, 43, 80, pointer::Position{2, 2}},  // 43.5 is past 43.2
             Case{full_hd, full_hd, 240 + 36, 0, 40, pointer::Position{2, 1}},
             Case{full_hd, full_hd, 240 + 35, 0, 40, pointer::Position{1, 1}},
             Case{square, square, 750, 186, 80, std::nullopt},  // the bar above
             Case{square, square, 750, 187, 80, pointer::Position{41, 1}},
             Case{square, square, 0, 1311, 80, pointer::Position{1, 25}},
             Case{square, square, 0, 1312, 80, std::nullopt},  // the bar below
             // A dense screen: the mouse in window units, the picture in twice as many pixels.
             Case{{960, 540}, full_hd, 120, 0, 80, pointer::Position{1, 1}},
             Case{{960, 540}, full_hd, 119, 270, 80, std::nullopt},
             Case{{960, 540}, full_hd, 129, 22, 80, pointer::Position{2, 2}},
         }) {
        const window::PicturePoint point = window::point_on_picture(c.window, c.drawable, c.x, c.y);
        EXPECT_EQ(pointer::cell_at(point.x, point.y, c.columns), c.cell)
            << c.x << ", " << c.y << " in " << c.window.width << "x" << c.window.height << " drawing "
            << c.drawable.width << "x" << c.drawable.height;
    }
}

}  // namespace
