#include <gtest/gtest.h>

#include <set>

#include "pc/machine.h"

namespace {

TEST(RandomIndex, ScalesTheExtremeValuesIntoRange) {
    struct Case {
        int n, r, expected;
    };
    const Case cases[] = {
        {5, 0, 0},       {5, 32767, 4},   {9, 0, 0},    {9, 32767, 8}, {3, 32767, 2},
        {79, 32767, 78}, {24, 32767, 23}, {9, 3640, 0}, {9, 3641, 1},  // 9 * 3641 = 32769 is the first product past
                                                                       // 32768
    };
    for (const Case& c : cases) EXPECT_EQ(pc::scale_random(c.n, c.r), c.expected) << "n=" << c.n << " r=" << c.r;
}

TEST(RandomGenerator, GivesValuesUpTo32767AndRepeatsForTheSameSeed) {
    pc::seed_random(12345);
    std::set<int> first;
    int high = 0;
    for (int i = 0; i < 1000; ++i) {
        const int r = pc::next_random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
        high = std::max(high, r);
        first.insert(r);
    }
    EXPECT_GT(high, 30000);
    EXPECT_GT(first.size(), 900u);
    pc::seed_random(12345);
    const int again = pc::next_random();
    pc::seed_random(12345);
    EXPECT_EQ(pc::next_random(), again);
}

// Recorded games replay only while the generator stays the same: its first values for a
// few seeds are pinned here (worked out by hand from state * 22695477 + 1, bits 16-30).
TEST(RandomGenerator, FirstValuesForFixedSeedsNeverChange) {
    struct Case {
        unsigned seed;
        int values[5];
    };
    const Case cases[] = {
        {0, {0, 346, 130, 10982, 1090}},
        {1, {346, 130, 10982, 1090, 11656}},
        {0x5678, {30874, 10618, 27756, 2824, 20539}},
    };
    for (const Case& c : cases) {
        pc::seed_random(c.seed);
        for (int expected : c.values) EXPECT_EQ(pc::next_random(), expected) << "seed " << c.seed;
    }
}

// The title's cycles skipped on the way to a far key leave the generator where drawing
// every value would.
TEST(RandomGenerator, SkippingDrawsLeavesItWhereDrawingThemWould) {
    for (const std::uint64_t draws : {0ull, 1ull, 2ull, 7ull, 1000ull, 65537ull}) {
        pc::seed_random(0x5678);
        for (std::uint64_t i = 0; i < draws; ++i) pc::next_random();
        const int drawn = pc::next_random();
        pc::seed_random(0x5678);
        pc::skip_random(draws);
        EXPECT_EQ(pc::next_random(), drawn) << draws << " draws";
    }
}

}  // namespace
