// The moments the PC tells its host the screen stands still: every key read, a key typed
// ahead or not, and every pause long enough to read; never a short pause. Telling takes no
// time and no key: the waits a recording sees stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/machine.h"

namespace {

// Notes what the PC asks of it, in order: "still", "wait" (a key read's), "pause".
class NotingHost final : public pc::Host {
   public:
    void present(const pc::TextScreen&) override {}
    void wait_for_input(pc::Wait why, int timeout_ms, pc::Keyboard& keyboard) override {
        if (why == pc::Wait::pause) {
            now_ms_ += timeout_ms;
            calls.push_back("pause");
            return;
        }
        if (why == pc::Wait::key_read) {
            calls.push_back("wait");
            pc::push_key(keyboard, 'x');
        }
    }
    void screen_still(const pc::TextScreen& screen) override {
        calls.push_back("still " + std::to_string(screen.at(1, 1).character));
    }
    std::int64_t monotonic_ms() override { return now_ms_; }
    std::int64_t calendar_seconds() override { return 0; }
    bool run_shell() override { return false; }

    std::vector<std::string> calls;

   private:
    std::int64_t now_ms_ = 0;
};

TEST(ScreenStill, EveryKeyReadAndEveryLongPauseTellTheHostShortPausesDoNot) {
    NotingHost host;
    pc::power_on(host);
    pc::write_char('A');
    pc::read_key_blocking();
    pc::push_key(pc::machine().keyboard, 'y');  // typed ahead: no wait, still told
    pc::move_cursor(1, 1);
    pc::write_char('B');
    EXPECT_EQ(pc::read_key_blocking(), 'y');
    pc::pause_ms(pc::READING_PAUSE_MS - 1);
    pc::pause_ms(pc::READING_PAUSE_MS);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"still 65", "wait", "still 66", "pause", "still 66", "pause"}));
    EXPECT_EQ(host.monotonic_ms(), 2 * pc::READING_PAUSE_MS - 1) << "telling takes no time";
}

}  // namespace

// A reader that looked at the screen before the PC was switched on again finds every row of
// the new screen written since: the blank screen it now shows is news to it too.
TEST(ScreenStill, APowerOnWritesEveryRowForAReaderThatLookedBefore) {
    NotingHost host;
    pc::power_on(host);
    pc::TextScreen& screen = pc::machine().screen;
    screen.at(1, 1).character = 'x';
    screen.mark_written(1);
    const std::uint64_t looked = screen.write_serial;
    pc::power_on(host);
    for (int row = 1; row <= pc::SCREEN_ROWS; ++row)
        EXPECT_TRUE(pc::machine().screen.written_since(row, looked)) << "row " << row;
}
