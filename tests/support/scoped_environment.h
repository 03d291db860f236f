// Changes to the process's environment that a test needs, undone when it ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace harness {

// The local time zone set to UTC (the script host reads its clock in local time).
class UtcClock {
   public:
    UtcClock() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcClock() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    UtcClock(const UtcClock&) = delete;
    UtcClock& operator=(const UtcClock&) = delete;

   private:
    std::optional<std::string> saved_;
};

// The working directory changed for the test, the old one back at its end.
class WorkingDirectory {
   public:
    explicit WorkingDirectory(const std::string& path) {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer) != nullptr) saved_ = buffer;
        changed_ = chdir(path.c_str()) == 0;
    }
    ~WorkingDirectory() {
        if (!saved_.empty() && chdir(saved_.c_str()) != 0) std::abort();
    }
    bool changed() const { return changed_; }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

   private:
    std::string saved_;
    bool changed_ = false;
};

}  // namespace harness
