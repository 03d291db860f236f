#include "pc/host.h"

#include <ctime>

namespace pc {

TimeOfDay local_time_of_day(std::int64_t calendar_seconds) {
    const auto now = static_cast<std::time_t>(calendar_seconds);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

TimeOfDay Host::time_of_day() { return local_time_of_day(calendar_seconds()); }

}  // namespace pc
