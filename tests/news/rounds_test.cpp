// The title and the credits go round until a key comes: a player who hears them hears each
// line once, as it lands, however many rounds pass; every round is seen all the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hosts/news/screen_news.h"
#include "pc/machine.h"
#include "screen/title.h"
#include "tests/support/timed_keys_host.h"

namespace {

// The timed keys' host, with a reader told at every still screen.
class ListeningHost final : public pc::Host {
   public:
    explicit ListeningHost(std::vector<harness::TimedKey> keys) : inner_(std::move(keys)) {}
    void present(const pc::TextScreen& screen) override { inner_.present(screen); }
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        inner_.wait_for_input(why, timeout_ms, keyboard);
    }
    std::int64_t monotonic_ms() override { return inner_.monotonic_ms(); }
    std::int64_t calendar_seconds() override { return inner_.calendar_seconds(); }
    bool run_shell() override { return inner_.run_shell(); }
    void screen_still(const pc::TextScreen& screen) override {
        for (const std::string& line : news_.look(screen, pc::machine().keys_read))
            if (!line.empty()) heard.push_back(line);
        for (int row = 1; row <= pc::SCREEN_ROWS; ++row) shown.push_back(news::said_row(screen, row));
    }

    std::vector<std::string> heard;  // every line said, paragraph breaks left out
    std::vector<std::string> shown;  // every row of every still screen

   private:
    harness::TimedKeysHost inner_;
    news::ScreenNews news_;
};

long count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

struct Rounds {
    const char* what;
    std::vector<harness::TimedKey> keys;
    void (*play)();
    std::vector<std::string> lines;  // each heard once, in this order, and shown in every round
};

TEST(Rounds, TheTitleAndTheCreditsAreHeardOnceWhateverTheRounds) {
    // Several rounds of each, in game time.
    constexpr std::int64_t AFTER_TITLE_ROUNDS_MS = 60 * 1000;
    constexpr std::int64_t AFTER_CREDIT_ROUNDS_MS = 10 * 60 * 1000;
    const std::vector<Rounds> cases = {
        {"the title",
         {{AFTER_TITLE_ROUNDS_MS, ' '}},
         kronobal::show_title,
         {"Kronobal", "Tak trochu poblázněná textová hra z Česka.", "(C) Rýčsoft, všechna práva vykopána"}},
        {"the credits",
         {{0, ' '}, {AFTER_CREDIT_ROUNDS_MS, ' '}},
         kronobal::show_ending,
         {"Kronobal", "Zvláštní poděkování patří:", "Hráčům, kteří to dohráli až sem"}},
    };
    for (const Rounds& c : cases) {
        SCOPED_TRACE(c.what);
        ListeningHost host(c.keys);
        pc::run_machine(host, [&] {
            c.play();
            return 0;
        });
        std::vector<long> at;
        for (const std::string& line : c.lines) {
            EXPECT_GE(count(host.shown, line), 2) << line << ": shown in more than one round";
            EXPECT_EQ(count(host.heard, line), 1) << line;
            at.push_back(std::find(host.heard.begin(), host.heard.end(), line) - host.heard.begin());
        }
        EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << "in the order they land";
    }
}

}  // namespace
