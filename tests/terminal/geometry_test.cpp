#include "hosts/terminal/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalGeometry, TheScreenIsCentredAndAShortTerminalLosesTheTopRow) {
    struct Case {
        int rows, columns;
        bool fits;
        int first_row, top, left;
    };
    const Case cases[] = {
        {25, 80, true, 1, 0, 0},   {40, 120, true, 1, 7, 20}, {26, 81, true, 1, 0, 0},  {24, 80, true, 2, 0, 0},
        {24, 100, true, 2, 0, 10}, {23, 80, false, 0, 0, 0},  {25, 79, false, 0, 0, 0}, {1, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const terminal::Viewport view = terminal::fit_screen(c.rows, c.columns);
        EXPECT_EQ(view.fits, c.fits) << c.rows << "x" << c.columns;
        if (!c.fits) continue;
        EXPECT_EQ(view.first_row, c.first_row) << c.rows << "x" << c.columns;
        EXPECT_EQ(view.top, c.top) << c.rows << "x" << c.columns;
        EXPECT_EQ(view.left, c.left) << c.rows << "x" << c.columns;
    }
}

TEST(TerminalGeometry, FortyColumnCellsAreTwoTerminalColumnsWide) {
    EXPECT_EQ(terminal::cell_width(40), 2);
    EXPECT_EQ(terminal::cell_width(80), 1);
}

}  // namespace
