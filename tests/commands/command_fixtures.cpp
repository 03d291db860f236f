#include "tests/commands/command_fixtures.h"

#include <gtest/gtest.h>

#include "pc/machine.h"
#include "tests/support/world_invariants.h"

namespace fixtures {

using namespace kronobal;

harness::Played run_command(const std::string& keys, const std::function<void()>& command) {
    // The game hides the cursor at start; the commands' screens are shown without it.
    harness::Played played = harness::run(keys, [&command] {
        pc::set_cursor_type(pc::CURSOR_HIDDEN);
        command();
    });
    EXPECT_EQ(harness::world_faults(), "") << "after " << keys;
    return played;
}

std::string screen_text(const harness::Screen& screen) { return harness::text(screen.screen); }

}  // namespace fixtures
