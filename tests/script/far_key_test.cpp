// A timed key far ahead is reached in one step while the title or the credits fly, and the
// game goes on exactly as if every cycle of them had been flown.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/turn_loop.h"
#include "hosts/script/key_script.h"
#include "hosts/script/script_host.h"
#include "hosts/script/snapshot.h"
#include "pc/machine.h"
#include "tests/support/game_harness.h"

namespace {

// The script host with one thing hidden: when its next key comes. Every cycle is flown.
class EveryCycleFlown final : public pc::Host {
   public:
    explicit EveryCycleFlown(script::ScriptHost& inner) : inner_(inner) {}
    void present(const pc::TextScreen& screen) override { inner_.present(screen); }
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        inner_.wait_for_input(why, timeout_ms, keyboard);
    }
    std::int64_t monotonic_ms() override { return inner_.monotonic_ms(); }
    std::int64_t calendar_seconds() override { return inner_.calendar_seconds(); }
    pc::TimeOfDay time_of_day() override { return inner_.time_of_day(); }
    bool run_shell() override { return inner_.run_shell(); }

   private:
    script::ScriptHost& inner_;
};

struct Ended {
    std::string screens;  // every screen the game waited on, and the last
    std::uint32_t random_state;
    std::int64_t ms;  // game time at the end
};

Ended play(const std::string& keys, bool every_cycle) {
    const script::KeyScript parsed = script::parse_key_script(keys);
    EXPECT_EQ(parsed.error, "");
    harness::new_game();
    std::string screens;
    script::ScriptHost host(
        {.keys = parsed.keys, .start_time = harness::FIXED_TIME, .every_key = true, .delays = parsed.delays},
        [&](const script::Snapshot& shot) { screens += script::text_snapshot(shot); });
    EveryCycleFlown flown(host);
    pc::run_machine(every_cycle ? static_cast<pc::Host&>(flown) : host, kronobal::run_game);
    host.snapshot();
    return {screens, pc::machine().random_state, host.monotonic_ms()};
}

std::string walkthrough_to_the_credits() {
    std::ifstream file(KRONOBAL_SOURCE_DIR "/scripts/walkthrough.keys");
    std::stringstream text;
    text << file.rdbuf();
    std::string keys = text.str();
    const std::size_t last = keys.rfind("<Space>");  // the key that ends the credits
    EXPECT_NE(last, std::string::npos);
    return keys.substr(0, last);
}

TEST(FarKey, TheTitleAndTheCreditsSkippedToAFarKeyEndAsIfEveryCycleHadFlown) {
    // Some hours of game time: every cycle can still be flown to compare. Digging where
    // there is nothing left shows texts chosen by chance.
    const std::string far = "<+12345678ms> ";
    const struct {
        const char* what;
        std::string keys;
    } cases[] = {
        {"the title",
         far + "<Space> <Enter> Z E A <Enter> U D <Enter> E A <Enter> U D <Enter> U D <Enter> U D <Enter>"},
        {"the credits", walkthrough_to_the_credits() + far + "<Space>"},
    };
    for (const auto& c : cases) {
        const Ended skipped = play(c.keys, false);
        const Ended flown = play(c.keys, true);
        EXPECT_EQ(skipped.screens, flown.screens) << c.what;
        EXPECT_EQ(skipped.random_state, flown.random_state) << c.what;
        EXPECT_GT(skipped.ms, 12345678) << c.what << ": the far key was reached";
    }
}

TEST(FarKey, TheLongestDelayAKeyMayHaveIsReached) {
    // Flown cycle by cycle this would take hours, far beyond the test's time limit.
    const Ended ended = play("<+999999999999ms> <Space> <Enter>", false);
    EXPECT_GT(ended.ms, 999999999999);
}

}  // namespace
