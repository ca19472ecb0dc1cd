/*
 * Renders a time point as fixed-width UTC text, so the result is the same whatever time zone the
 * device is set to.
 */
#include "platform/services/notifications.h"

#include <cstdio>
#include <ctime>

namespace qb {

std::string UtcTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so stored values of 124 and 4 print as 2024-05.
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace qb
