#include "world/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/world_model.h"
#include "tests/support/text_shape.h"

namespace {

using namespace kronobal;

// Shown under "Prozkoumal jsi tuto věc:", each description must close its own highlight
// and its line, and stay within the screen's width, so that the final key wait's screen
// ends tidy.
TEST(Objects, EveryNameAndDescriptionEndsItsHighlightsAndFitsTheScreen) {
    for (const pc::Edition e : pc::editions)
        for (int object = 0; object < OBJECT_COUNT; ++object) {
            SCOPED_TRACE(std::string(pc::edition_code(e)) + " object " + std::to_string(object));
            ASSERT_NE(object_names[object][e], nullptr);
            ASSERT_NE(object_descriptions[object][e], nullptr);
            const std::string name = object_names[object][e];
            const std::string description = object_descriptions[object][e];
            EXPECT_EQ(std::count(name.begin(), name.end(), '~') % 2, 0);
            EXPECT_EQ(std::count(description.begin(), description.end(), '~') % 2, 0);
            ASSERT_FALSE(description.empty());
            EXPECT_EQ(description.back(), '\n');
            for (const std::string& line : harness::screen_lines(description))
                EXPECT_LE(harness::visible_width(line), 78) << line;
        }
}

TEST(Objects, TheShovelIsDescribedInFourLinesAndTheButtonInTwo) {
    for (const pc::Edition e : pc::editions) {
        SCOPED_TRACE(pc::edition_code(e));
        EXPECT_EQ(harness::screen_lines(object_descriptions[SHOVEL][e]).size(), 4u);
        EXPECT_EQ(harness::screen_lines(object_descriptions[BUTTON][e]).size(), 2u);
    }
}

}  // namespace
