#include <gtest/gtest.h>

#include "model/world_model.h"
#include "tests/support/game_harness.h"

namespace {

TEST(TurnScreen, FirstTurnShowsTheLandingPlace) {
    const harness::Played played = harness::play_game("<Enter>");
    ASSERT_EQ(played.waits.size(), 2u);
    harness::expect_golden("turn_room_00", played.waits[1]);
}

}  // namespace
