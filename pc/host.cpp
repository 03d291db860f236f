#include "pc/host.h"

#include <ctime>

namespace pc {

namespace {

constexpr std::int64_t DAY_SECONDS = 86400;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, any year.
std::int64_t days_from_civil(std::int64_t year, int month, int day) {
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t year_of_era = year - era * 400;
    const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The year (Gregorian, UTC) that a day since 1970 falls in.
std::int64_t year_of_day(std::int64_t days) {
    std::int64_t year = 1970 + floor_div(days * 400, 146097);
    while (days_from_civil(year, 1, 1) > days) --year;
    while (days_from_civil(year + 1, 1, 1) <= days) ++year;
    return year;
}

bool leap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int weekday_of_new_year(std::int64_t year) { return static_cast<int>(((days_from_civil(year, 1, 1) % 7) + 11) % 7); }

// The zone's offset from UTC at a moment the C library's time_t holds; false when it does not.
bool library_offset(std::int64_t calendar_seconds, std::int64_t& offset) {
    const auto moment = static_cast<std::time_t>(calendar_seconds);
    if (static_cast<std::int64_t>(moment) != calendar_seconds) return false;
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return false;
    const std::int64_t local_seconds =
        days_from_civil(local.tm_year + std::int64_t{1900}, local.tm_mon + 1, local.tm_mday) * DAY_SECONDS +
        local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    offset = local_seconds - calendar_seconds;
    return true;
}

TimeOfDay time_of_day_at(std::int64_t local_seconds) {
    const std::int64_t second = local_seconds - floor_div(local_seconds, DAY_SECONDS) * DAY_SECONDS;
    return {static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60)};
}

}  // namespace

TimeOfDay local_time_of_day_in_equivalent_year(std::int64_t calendar_seconds) {
    // A year as long that starts on the same weekday has the same days, so a zone's rules
    // put its changes of time at the same places in it: the latest such year before 2038,
    // whose rules are the ones the zone keeps.
    const std::int64_t days = floor_div(calendar_seconds, DAY_SECONDS);
    const std::int64_t year = year_of_day(days);
    std::int64_t equivalent = 2037;
    while (leap(equivalent) != leap(year) || weekday_of_new_year(equivalent) != weekday_of_new_year(year)) --equivalent;
    const std::int64_t shift = (days_from_civil(year, 1, 1) - days_from_civil(equivalent, 1, 1)) * DAY_SECONDS;
    std::int64_t offset = 0;
    library_offset(calendar_seconds - shift, offset);
    return time_of_day_at(calendar_seconds + offset);
}

TimeOfDay local_time_of_day(std::int64_t calendar_seconds) {
    std::int64_t offset = 0;
    if (!library_offset(calendar_seconds, offset)) return local_time_of_day_in_equivalent_year(calendar_seconds);
    return time_of_day_at(calendar_seconds + offset);
}

TimeOfDay Host::time_of_day() { return local_time_of_day(calendar_seconds()); }

}  // namespace pc
