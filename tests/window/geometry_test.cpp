#include "hosts/window/geometry.h"

#include <gtest/gtest.h>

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

TEST(WindowGeometry, ThePictureIsFourToThreeCentredAndAtAWholeScaleWhenItFits) {
    struct Case {
        int width, height;
        window::Rect picture;
    };
    for (const Case c : {
             Case{720, 540, {0, 0, 720, 540}},
             Case{1440, 1080, {0, 0, 1440, 1080}},
             Case{1920, 1080, {240, 0, 1440, 1080}},   // letterboxed at the sides
             Case{1500, 1500, {30, 210, 1440, 1080}},  // and above and below
             Case{1439, 1080, {359, 270, 720, 540}},   // one pixel short of 2x: 1x, sharp
             Case{360, 540, {0, 135, 360, 270}},       // smaller than 1x: the largest 4:3
             Case{720, 100, {293, 0, 133, 100}},
             Case{0, 0, {0, 0, 1, 1}},
         }) {
        EXPECT_EQ(window::picture_rect(c.width, c.height), c.picture) << c.width << "x" << c.height;
    }
}

}  // namespace
