// A timed key far ahead is reached in one step while the title or the credits fly, and the
// game goes on exactly as if every cycle of them had been flown.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/turn_loop.h"
#include "hosts/record/key_script.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"

namespace {

struct Ended {
    std::string screens;  // every screen the game waited on, and the last
    std::uint32_t random_state;
    std::int64_t ms;  // game time at the end
};

// A key with patience comes at the first key test that far after the first that found none,
// with no moment the host could know of beforehand: every cycle is flown.
Ended play(const std::string& keys, int patience_ms = 0) {
    const record::KeyScript parsed = record::parse_key_script(keys);
    EXPECT_EQ(parsed.error, "");
    harness::new_game();
    std::string screens;
    script::ScriptHost host({.keys = parsed.keys,
                             .start_time = harness::FIXED_TIME,
                             .patience_ms = patience_ms,
                             .every_key = true,
                             .delays = parsed.delays},
                            [&](const script::Snapshot& shot) { screens += script::text_snapshot(shot); });
    script::run_scripted(host, kronobal::run_game);
    return {screens, pc::machine().random_state, host.monotonic_ms()};
}

std::string walkthrough_to_the_credits() {
    std::ifstream file(KRONOBAL_SOURCE_DIR "/scripts/walkthrough.keys");
    std::stringstream text;
    text << file.rdbuf();
    std::string keys = text.str();
    const std::size_t last = keys.rfind("<Space>");  // the key that ends the credits
    EXPECT_NE(last, std::string::npos);
    // The title's key comes at once, timed, so that patience meant for the credits' key does
    // not hold it back.
    return keys.substr(0, last).replace(keys.find("<Space>"), 7, "<+0ms> <Space>");
}

TEST(FarKey, TheTitleAndTheCreditsSkippedToAFarKeyEndAsIfEveryCycleHadFlown) {
    // Some hours of game time: every cycle can still be flown to compare. Digging where
    // there is nothing left shows texts chosen by chance. The title tests for a key first
    // as it starts; the credits once the winning text has scrolled away, 25 lines of 50 ms
    // after the key before.
    constexpr int FAR_MS = 12345678;
    const std::string digging = " <Enter> Z E A <Enter> U D <Enter> E A <Enter> U D <Enter> U D <Enter> U D <Enter>";
    const struct {
        const char* what;
        std::string before;
        std::string after;
        int first_test_ms;
    } cases[] = {
        {"the title", "", digging, 0},
        {"the credits", walkthrough_to_the_credits(), "", 25 * 50},
    };
    for (const auto& c : cases) {
        const Ended skipped = play(c.before + "<+" + std::to_string(FAR_MS) + "ms> <Space>" + c.after);
        const Ended flown = play(c.before + "<Space>" + c.after, FAR_MS - c.first_test_ms);
        EXPECT_EQ(skipped.ms, flown.ms) << c.what;
        EXPECT_TRUE(skipped.screens == flown.screens) << c.what;  // too long to print
        EXPECT_EQ(skipped.random_state, flown.random_state) << c.what;
        EXPECT_GT(skipped.ms, FAR_MS) << c.what << ": the far key was reached";
    }
}

TEST(FarKey, TheLongestDelayAKeyMayHaveIsReached) {
    // Flown cycle by cycle this would take hours, far beyond the test's time limit.
    EXPECT_GT(play("<+999999999999ms> <Space> <Enter>").ms, 999999999999);
}

}  // namespace
