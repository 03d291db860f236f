#include "hosts/window/geometry.h"

#include <gtest/gtest.h>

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

}  // namespace
