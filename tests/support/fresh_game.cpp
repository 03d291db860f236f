// Every test starts from a new game and leaves the process as it found it: the world is
// put back before each test, and the working directory and TZ are given back after it
// (and reported, so that the test that changed them is mended).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "tests/support/game_harness.h"

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::string working_directory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

class FreshGame final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        harness::new_game();
        directory_ = working_directory();
        time_zone_ = environment("TZ");
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        if (working_directory() != directory_) {
            std::fprintf(stderr, "%s.%s left the working directory changed\n", test.test_suite_name(), test.name());
            if (chdir(directory_.c_str()) != 0) std::perror("chdir");
        }
        if (environment("TZ") != time_zone_) {
            std::fprintf(stderr, "%s.%s left TZ changed\n", test.test_suite_name(), test.name());
            if (time_zone_)
                setenv("TZ", time_zone_->c_str(), 1);
            else
                unsetenv("TZ");
            tzset();
        }
    }

    std::string directory_;
    std::optional<std::string> time_zone_;
};

// Registered before main runs the tests; GoogleTest owns and deletes the listener.
const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

}  // namespace
