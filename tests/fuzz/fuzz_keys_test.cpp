// The key fuzzer's input format and its game, outside libFuzzer: the seeds it starts
// from, and every input it ever found a fault with (tests/fuzz/findings/).
#include "fuzz/fuzz_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/record/script_input.h"
#include "model/world_model.h"
#include "pc/key_codes.h"

namespace {

using namespace std::string_literals;  // "..."s keeps the zero bytes

fuzz::FuzzKeys decode(const std::string& bytes) {
    return fuzz::decode_fuzz_keys(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::vector<pc::KeyCode> script_keys(const std::string& name) {
    const record::ScriptRead read = record::read_key_script_file(std::string(KRONOBAL_SOURCE_DIR) + "/scripts/" + name);
    EXPECT_EQ(read.read_error + read.script.error, "") << name;
    return read.script.keys;
}

TEST(FuzzKeys, EachFormDecodesToItsKey) {
    struct Case {
        std::string bytes;
        std::vector<pc::KeyCode> keys;
    };
    const Case cases[] = {
        {"sE", {0x1F73, 0x1245}},
        {"\r\x1b\t\x08 ", {pc::KEYCODE_ENTER, pc::KEYCODE_ESC, pc::KEYCODE_TAB, pc::KEYCODE_BACKSPACE, 0x3920}},
        {"\x01\x1a", {0x1E01, 0x2C1A}},  // Ctrl-A, Ctrl-Z
        {"\x00\x7f\x87\xe0\xfb"s, {0x0000, 0x007F, 0x0087, 0x00E0, 0x00FB}},
        {"\xfc\x48\xfc\x3b", {pc::KEYCODE_UP, 0x3B00}},  // an arrow, F1
        {"\xfd\x12\x34\xfd\x00\xfe"s, {0x1234, 0x00FE}},
        {"s\xfc", {0x1F73}},  // cut short: dropped
        {"s\xfd\x12", {0x1F73}},
        {"s\xfe\x05", {0x1F73}},
    };
    for (const Case& c : cases) {
        const fuzz::FuzzKeys keys = decode(c.bytes);
        EXPECT_EQ(keys.keys, c.keys) << testing::PrintToString(c.bytes);
        EXPECT_TRUE(keys.floods.empty());
    }
}

TEST(FuzzKeys, AFloodIsOneToSixtyFourCopiesOfAKeyBetweenTheSingleKeys) {
    const fuzz::FuzzKeys keys = decode("\r\xfe\x00s"s + "j\xfe\x3f\xfc\x48" + "\xfe\x40\xfd\x12\x34");
    EXPECT_EQ(keys.keys, (std::vector<pc::KeyCode>{pc::KEYCODE_ENTER, 0x246A}));
    ASSERT_EQ(keys.floods.size(), 3u);
    EXPECT_EQ((std::vector<int>{int(keys.floods[0].before_key), keys.floods[0].key, keys.floods[0].count}),
              (std::vector<int>{1, 0x1F73, 1}));
    EXPECT_EQ((std::vector<int>{int(keys.floods[1].before_key), keys.floods[1].key, keys.floods[1].count}),
              (std::vector<int>{2, pc::KEYCODE_UP, 64}));
    EXPECT_EQ((std::vector<int>{int(keys.floods[2].before_key), keys.floods[2].key, keys.floods[2].count}),
              (std::vector<int>{2, 0x1234, 1}));
}

TEST(FuzzKeys, AKeyIsHeldBackUpToTwentyFiveAndAHalfSecondsTheLongestHoldCounting) {
    const fuzz::FuzzKeys keys = decode("\xff\x01\xff\x05\xff\x02s\xff\xffj\xff"s);
    EXPECT_EQ(keys.keys, (std::vector<pc::KeyCode>{0x1F73, 0x246A}));
    ASSERT_EQ(keys.hold_backs.size(), 2u);
    EXPECT_EQ((std::vector<int>{int(keys.hold_backs[0].before_key), keys.hold_backs[0].ms}),
              (std::vector<int>{0, 500}));
    EXPECT_EQ((std::vector<int>{int(keys.hold_backs[1].before_key), keys.hold_backs[1].ms}),
              (std::vector<int>{1, 25500}));
}

TEST(FuzzKeys, HeldBackKeysLetTheTitleAndTheCreditsFly) {
    const std::vector<pc::KeyCode> win = script_keys("walkthrough.keys");
    const fuzz::FuzzRun at_once = fuzz::play_fuzz_keys(decode(fuzz::encode_fuzz_keys(win)));
    const fuzz::FuzzRun held = fuzz::play_fuzz_keys(decode(fuzz::encode_fuzz_keys(win, 3000)));
    EXPECT_EQ(held.faults, "");
    EXPECT_EQ(held.status, 0);
    EXPECT_EQ(held.keys_pressed, at_once.keys_pressed);
    // The title once round before its key, the credits before the last one: more than the
    // two 3 s holds, as the game looks for a key only between whole lines.
    EXPECT_GT(held.ms, at_once.ms + 6000);
}

TEST(FuzzKeys, EveryKeyCodeEncodesAndDecodesBack) {
    std::vector<pc::KeyCode> all;
    for (int code = 0; code <= 0xFFFF; ++code) all.push_back(static_cast<pc::KeyCode>(code));
    EXPECT_EQ(decode(fuzz::encode_fuzz_keys(all)).keys, all);
    EXPECT_EQ(fuzz::encode_fuzz_keys({0x1245, pc::KEYCODE_ENTER, pc::KEYCODE_LEFT}), "E\r\xfc\x4b");
    EXPECT_EQ(fuzz::encode_fuzz_keys({0x00FF, 0x1245}, 250),
              "\xff\x02\xfd\x00\xff\xff\x02"
              "E"s);
}

TEST(FuzzKeys, TheSeedsPlayTheWalkthroughsToTheirEnds) {
    const std::vector<pc::KeyCode> win = script_keys("walkthrough.keys");
    const fuzz::FuzzRun won = fuzz::play_fuzz_keys(decode(fuzz::encode_fuzz_keys(win)));
    EXPECT_EQ(won.faults, "");
    EXPECT_EQ(won.status, 0);
    EXPECT_EQ(kronobal::game_won, 1);
    EXPECT_EQ(won.keys_pressed, static_cast<long>(win.size()));

    const std::vector<pc::KeyCode> traps = script_keys("traps.keys");
    const fuzz::FuzzRun quit = fuzz::play_fuzz_keys(decode(fuzz::encode_fuzz_keys(traps)));
    EXPECT_EQ(quit.faults, "");
    EXPECT_EQ(quit.status, 0);
    EXPECT_EQ(kronobal::game_won, 0);
    EXPECT_EQ(quit.keys_pressed, static_cast<long>(traps.size()));
}

TEST(FuzzKeys, FloodsAreTypedAheadAndTheGameStillHoldsTogether) {
    // Floods of every movement and menu key, more than the keyboard holds, at the intro
    // and between turns; the keys run out in the end.
    std::string input = "\xfe\x3f\r";
    for (const char key : std::string("szvjnduepkaA")) input += std::string("\xfe\x3f") + key + key;
    const fuzz::FuzzRun run = fuzz::play_fuzz_keys(decode(input));
    EXPECT_EQ(run.faults, "");
    EXPECT_EQ(run.keys_pressed, 13 * 64 + 12);
}

TEST(FuzzKeys, TheBossKeysInterpreterStartsAfterAnEvenNumberOfKeysAndFailsAfterAnOddOne) {
    // Title, intro, then A as the fourth key: the interpreter comes and goes, K A quits.
    const fuzz::FuzzRun started = fuzz::play_fuzz_keys(decode(" \rsAka"));
    EXPECT_EQ((std::vector<long>{started.status, started.keys_pressed}), (std::vector<long>{0, 6}));
    // A as the third: it cannot start, and the game takes nothing but C from then on.
    const fuzz::FuzzRun failed = fuzz::play_fuzz_keys(decode(" \rAka"));
    EXPECT_EQ((std::vector<long>{failed.status, failed.keys_pressed}), (std::vector<long>{2, 5}));
    const fuzz::FuzzRun resumed = fuzz::play_fuzz_keys(decode(" \rAcka"));
    EXPECT_EQ((std::vector<long>{resumed.status, resumed.keys_pressed}), (std::vector<long>{0, 6}));
}

TEST(FuzzKeys, NoFindingBreaksTheWorldAgain) {
    const std::filesystem::path folder = std::filesystem::path(KRONOBAL_SOURCE_DIR) / "tests/fuzz/findings";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() == "README.md") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        const fuzz::FuzzRun run = fuzz::play_fuzz_keys(decode(bytes.str()));
        EXPECT_EQ(run.faults, "") << entry.path();
    }
}

}  // namespace
