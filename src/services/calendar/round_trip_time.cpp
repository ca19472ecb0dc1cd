/*
 * Writes an instant as local time with its offset from UTC, so the text still names that one
 * instant.
 */
#include "services/calendar/round_trip_time.h"

#include <cstdio>
#include <ctime>

namespace qb {

std::string RoundTripText(WallTime time) {
    using namespace std::chrono;
    // Rounded down, not towards zero, so the fraction is never negative, even before 1970.
    const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(time));
    std::tm local{};
    localtime_r(&seconds, &local);
    const long offsetMinutes = local.tm_gmtoff / 60;
    // Ticks of 100 ns below the second.
    const auto ticks =
        duration_cast<duration<int64_t, std::ratio<1, 10000000>>>(time - floor<std::chrono::seconds>(time))
            .count();
    char text[160];  // room for the widest fields snprintf could be asked for
    // The sign is printed apart and both offset fields use the absolute value: -210 minutes gives
    // -03:30.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02ld:%02ld",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<long long>(ticks), offsetMinutes < 0 ? '-' : '+',
                  (offsetMinutes < 0 ? -offsetMinutes : offsetMinutes) / 60,
                  (offsetMinutes < 0 ? -offsetMinutes : offsetMinutes) % 60);
    return text;
}

}  // namespace qb
