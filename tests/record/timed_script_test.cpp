// The two directives of a recorded game: <time=S> and <+Nms>, read and played.
#include <gtest/gtest.h>

#include "hosts/record/key_script.h"
#include "hosts/script/script_host.h"
#include "pc/key_codes.h"
#include "pc/machine.h"

namespace {

TEST(TimedScript, DirectivesAreReadWithTheKeysTheyStandBefore) {
    const record::KeyScript read = record::parse_key_script("<time=1766419200>\n<+1500ms> a <+0ms>b c <+5ms><+7ms> d");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.start_time, 1766419200);
    EXPECT_EQ(read.keys.size(), 4u);
    EXPECT_EQ(read.delays, (std::vector<record::KeyDelay>{{0, 1500}, {1, 0}, {3, 12}}));
}

TEST(TimedScript, BadDirectivesAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<time=>", "line 1: <time=S> takes calendar seconds since 1970, not <time=>"},
        {"<time=-5>", "line 1: <time=S> takes calendar seconds since 1970, not <time=-5>"},
        {"<time=253402300800>", "line 1: <time=S> takes calendar seconds since 1970, not <time=253402300800>"},
        {"<time=1>\n<time=2>", "line 2: a second <time=S>"},
        {"<+ms>", "line 1: unknown key name <+ms>"},
        {"<+1.5ms>", "line 1: <+Nms> takes whole milliseconds, not <+1.5ms>"},
        {"<+ 5ms>", "line 1: <+Nms> takes whole milliseconds, not <+ 5ms>"},
        {"<+5s>", "line 1: unknown key name <+5s>"},
    };
    for (const auto& c : cases) {
        const record::KeyScript read = record::parse_key_script(c.text);
        EXPECT_EQ(read.error, c.error) << c.text;
        EXPECT_TRUE(read.keys.empty() && read.delays.empty() && !read.start_time) << c.text;
    }
}

struct Seen {
    std::int64_t at_ms;
    pc::KeyCode key;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> play(const std::string& text, int patience_ms, const std::function<void(std::vector<Seen>&)>& game) {
    const record::KeyScript read = record::parse_key_script(text);
    EXPECT_EQ(read.error, "");
    script::ScriptHost host({.keys = read.keys, .patience_ms = patience_ms, .delays = read.delays}, nullptr);
    std::vector<Seen> seen;
    script::run_scripted(host, [&] {
        game(seen);
        return 0;
    });
    return seen;
}

TEST(TimedScript, AKeyTestFindsATimedKeyAtItsMomentWhateverThePatience) {
    const auto seen = play("<+100ms> a <+0ms> b", 1000000, [](std::vector<Seen>& seen) {
        while (seen.size() < 2) {
            if (pc::key_waiting()) seen.push_back({pc::machine().host->monotonic_ms(), pc::read_key_blocking()});
            pc::pause_ms(30);
        }
    });
    // Due at 100 ms, pressed at the end of the pause it fell in, b together with it (read
    // after the next pause).
    EXPECT_EQ(seen, (std::vector<Seen>{{120, pc::ascii_key('a')}, {150, pc::ascii_key('b')}}));
}

TEST(TimedScript, ABlockingReadMovesTheClockOnToTheKeyAndLaterKeysCountFromIt) {
    const auto seen = play("<+1500ms> a <+250ms> b", 0, [](std::vector<Seen>& seen) {
        for (int i = 0; i < 2; ++i) {
            const pc::KeyCode key = pc::read_key_blocking();
            seen.push_back({pc::machine().host->monotonic_ms(), key});
            pc::pause_ms(100);
        }
    });
    EXPECT_EQ(seen, (std::vector<Seen>{{1500, pc::ascii_key('a')}, {1750, pc::ascii_key('b')}}));
}

TEST(TimedScript, AKeyDueDuringAPauseIsInTheBufferAfterItAndThrownAwayWithTheRest) {
    const auto seen = play("<+50ms> x <+2000ms> a", 0, [](std::vector<Seen>& seen) {
        pc::pause_ms(100);
        pc::discard_waiting_keys();
        const pc::KeyCode key = pc::read_key_blocking();
        seen.push_back({pc::machine().host->monotonic_ms(), key});
    });
    EXPECT_EQ(seen, (std::vector<Seen>{{2100, pc::ascii_key('a')}}));
}

}  // namespace
