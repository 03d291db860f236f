#include "hosts/script/script_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "pc/machine.h"
#include "tests/support/scoped_environment.h"

namespace {

using script::ScriptHost;
using script::ScriptSettings;

struct Outcome {
    int status;
    int snapshots;
    int keys_pressed;
};

Outcome run_with(ScriptSettings settings, const std::function<void()>& body) {
    int snapshots = 0;
    ScriptHost host(std::move(settings), [&](const script::Snapshot&) { ++snapshots; });
    const int status = script::run_scripted(host, [&] {
        body();
        return 0;
    });
    return {status, snapshots, host.keys_pressed()};
}

TEST(ScriptHost, ABlockingReadPressesTheNextKeyAtOnceAndRunningOutEndsWithStatusTwo) {
    std::vector<pc::KeyCode> read;
    const Outcome run = run_with({.keys = {1, 2}, .every_key = true}, [&] {
        for (;;) read.push_back(pc::read_key_blocking());
    });
    EXPECT_EQ(read, (std::vector<pc::KeyCode>{1, 2}));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.snapshots, 3 + 1);  // one per wait, the last finding no key, and the final screen
}

TEST(ScriptHost, WithoutPatienceTheFirstKeyTestFindsTheNextKey) {
    const Outcome run = run_with({.keys = {7}}, [] { EXPECT_TRUE(pc::key_waiting()); });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.keys_pressed, 1);
}

TEST(ScriptHost, AKeyTestFindsTheKeyOnlyAfterThePatienceSpentTesting) {
    std::int64_t found_at = -1;
    run_with({.keys = {7}, .patience_ms = 100}, [&] {
        pc::pause_ms(1000);  // time before the first test does not count
        while (!pc::key_waiting()) pc::pause_ms(30);
        found_at = pc::machine().host->monotonic_ms();
    });
    EXPECT_EQ(found_at, 1000 + 4 * 30);  // tests at 1000, 1030, 1060, 1090 fail; 1120 finds it
}

TEST(ScriptHost, DiscardingWaitingKeysNeverPressesOne) {
    pc::KeyCode next = 0;
    const Outcome run = run_with({.keys = {5, 6}}, [&] {
        pc::discard_waiting_keys();
        next = pc::read_key_blocking();
    });
    EXPECT_EQ(next, 5);
    EXPECT_EQ(run.keys_pressed, 1);
}

TEST(ScriptHost, KeysRunningOutWhileTheGameTestsForOneEndTheGame) {
    int tests = 0;
    const Outcome run = run_with({.keys = {}, .patience_ms = 50}, [&] {
        for (;;) {
            ++tests;
            if (pc::key_waiting()) break;
            pc::pause_ms(20);
        }
    });
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(tests, 4);  // at 0, 20, 40 there is patience left; at 60 there is no key to press
}

TEST(ScriptHost, PausesOnlyMoveTheVirtualClockWhichDrivesTheCalendarAndTheTimeOfDay) {
    const harness::UtcClock utc;
    pc::TimeOfDay before{}, after{};
    std::int64_t calendar = 0;
    run_with({.keys = {}, .start_time = 7 * 3600 + 5 * 60 + 9}, [&] {
        before = pc::time_of_day();
        for (int i = 0; i < 1000; ++i) pc::pause_ms(2);
        pc::pause_ms(0);
        after = pc::time_of_day();
        calendar = pc::calendar_seconds();
    });
    EXPECT_EQ(before.hours, 7);
    EXPECT_EQ(before.minutes, 5);
    EXPECT_EQ(before.seconds, 9);
    EXPECT_EQ(after.seconds, 11);
    EXPECT_EQ(calendar, 7 * 3600 + 5 * 60 + 11);
}

TEST(ScriptHost, TheShellGoesAsTheScriptSaysWhereItStandsAmongTheKeys) {
    // Keys 1 2 3; after key 1 the shell failed, after key 2 it ran 700 ms, after 3 nothing.
    const std::vector<record::ShellRun> shells = {{0, true, 50}, {1, false, 0}, {2, true, 700}};
    std::vector<std::string> went;
    run_with({.keys = {1, 2, 3}, .shells = shells}, [&] {
        for (int i = 0; i < 3; ++i) {
            pc::read_key_blocking();
            const std::int64_t before = pc::machine().host->monotonic_ms();
            const bool started = pc::run_command_interpreter();
            went.push_back(std::string(started ? "ran " : "failed ") +
                           std::to_string(pc::machine().host->monotonic_ms() - before));
        }
    });
    // The one written before any key stands where this game ran none: passed over.
    EXPECT_EQ(went, (std::vector<std::string>{"failed 0", "ran 700", "ran 0"}));
}

}  // namespace
