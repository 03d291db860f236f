// The watch's time of day, found in 64 bits: the same through a year that a 32-bit time_t
// reaches (as the browser's has it) as the C library's own 64-bit answer, to the year 9999.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "pc/host.h"

namespace {

std::string shown(pc::TimeOfDay time) {
    return std::to_string(time.hours) + ":" + std::to_string(time.minutes) + ":" + std::to_string(time.seconds);
}

class Zone {
   public:
    explicit Zone(const char* name) {
        setenv("TZ", name, 1);
        tzset();
    }
    ~Zone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST(LocalTime, PastTheYear2038ItIsTheTimeThatTheZoneHasThere) {
    // Just past the last second of a 32-bit time_t, in winter; a summer one; the last day.
    const struct {
        const char* zone;
        std::int64_t at;
        const char* time;
    } cases[] = {
        {"UTC", 2147490000, "5:0:0"},
        {"Europe/Prague", 2147490000, "6:0:0"},
        {"Europe/Prague", 4118544000, "10:0:0"},  // 2100-07-06 08:00 UTC, summer time
        {"America/New_York", 4118544000, "4:0:0"},
        {"Europe/Prague", 253402300799, "0:59:59"},  // 9999-12-31 23:59:59 UTC
    };
    for (const auto& c : cases) {
        const Zone zone(c.zone);
        EXPECT_EQ(shown(pc::local_time_of_day_in_equivalent_year(c.at)), c.time) << c.zone << " " << c.at;
        EXPECT_EQ(shown(pc::local_time_of_day(c.at)), c.time) << c.zone << " " << c.at;
    }
}

TEST(LocalTime, ThroughAnEquivalentYearFrom2038To9999ItIsAsTheLibraryHasIt) {
    if (sizeof(std::time_t) < 8) GTEST_SKIP() << "no 64-bit time_t to compare with";
    for (const char* name : {"Europe/Prague", "America/New_York", "Australia/Lord_Howe", "UTC"}) {
        const Zone zone(name);
        // A step that is no whole number of days or weeks walks through every hour and day.
        for (std::int64_t at = std::int64_t{1} << 31; at < 253402300799; at += 7777777 + 3599) {
            const std::string library = shown(pc::local_time_of_day(at));
            ASSERT_EQ(shown(pc::local_time_of_day_in_equivalent_year(at)), library) << name << " " << at;
        }
    }
}

}  // namespace
