/*
 * Picks the clock an engine reads and converts instants and durations from and to text.
 * ParseIsoInstant takes fields at fixed positions with Digits, checks their ranges, counts days
 * with DaysFromCivil and then removes the offset; IsoUtcText goes the other way. Both parsers are
 * strict: the whole text must match, and a mismatch gives nullopt rather than a partial result.
 */
#include "platform/core/wall_clock.h"

#include <cstdio>
#include <ctime>

#include "platform/core/engine.h"

namespace qb {
namespace {

// Checks the bounds itself, so callers may pass a position past the end; value is written only on
// success.
bool Digits(std::string_view text, size_t at, size_t count, int* value) {
    if (at + count > text.size())
        return false;
    int result = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        result = result * 10 + (text[i] - '0');
    }
    *value = result;
    return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    // Rounds down for negative years too: January of year 0 gives y = -1, era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

const WallClock& ClockOf(const Engine* engine) {
    // Lives until the program ends, so the returned reference does not depend on an engine.
    static const SystemWallClock system;
    if (engine != nullptr) {
        if (const WallClock* provided = engine->Get<WallClock>())
            return *provided;
    }
    return system;
}

const WallClock& Clock() {
    return ClockOf(Engine::Current());
}

std::optional<WallTime> ParseIsoInstant(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The length test comes before the direct indexing, which string_view does not check.
    if (!Digits(text, 0, 4, &year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, &month) ||
        text[7] != '-' || !Digits(text, 8, 2, &day) || text[10] != 'T' || !Digits(text, 11, 2, &hour) ||
        text[13] != ':' || !Digits(text, 14, 2, &minute) || text[16] != ':' || !Digits(text, 17, 2, &second))
        return std::nullopt;
    // The month is checked first because DaysInMonth uses it as an array index. Digits yields no
    // negative numbers, so the time fields need upper limits only.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    size_t at = 19;
    std::chrono::nanoseconds fraction{0};
    if (at < text.size() && text[at] == '.') {
        ++at;
        // Nanoseconds per unit of the first digit: ".25" adds 200000000 and 50000000. After nine
        // digits the scale is 0, so further digits are accepted but add nothing.
        int64_t scale = 100000000;
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            fraction += std::chrono::nanoseconds((text[at] - '0') * scale);
            scale /= 10;
            ++at;
        }
        if (at == first)
            return std::nullopt;
    }
    std::chrono::minutes offset{0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '-' ? -1 : 1;
        int oh, om;
        if (!Digits(text, at + 1, 2, &oh) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, &om) || oh > 23 || om > 59)
            return std::nullopt;
        offset = std::chrono::minutes(sign * (oh * 60 + om));
        at += 6;
    } else {
        return std::nullopt;  // an instant needs its offset: a local time is ambiguous
    }
    if (at != text.size())
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Local time minus its offset is UTC: 03:30 at +02:00 becomes 01:30.
    const auto sinceEpoch = std::chrono::seconds(days * 86400 + hour * 3600 + minute * 60 + second) - offset;
    return WallTime(std::chrono::duration_cast<WallTime::duration>(sinceEpoch + fraction));
}

std::string IsoUtcText(WallTime time) {
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Rounds towards the past so that millis stays within 0 to 999: ms = -1 gives second -1 and
    // 999 milliseconds.
    const std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    const int millis = static_cast<int>(ms - static_cast<int64_t>(seconds) * 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

std::optional<std::chrono::seconds> ParseDuration(std::string_view text) {
    static constexpr struct {
        char unit;
        int64_t seconds;
    } kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    int64_t total = 0;
    size_t nextUnit = 0;  // units must come largest first, each at most once
    size_t at = 0;
    if (text.empty())
        return std::nullopt;
    while (at < text.size()) {
        int64_t number = 0;
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Tested before each multiplication, so a number stays near 10^10 at most and its
            // product with 86400 fits in 64 bits.
            if (number > 1'000'000'000)
                return std::nullopt;
            number = number * 10 + (text[at] - '0');
            ++at;
        }
        if (at == first || at == text.size())
            return std::nullopt;
        // The search starts after the last unit used, so "30m1h" fails, while "1h30m" gives 3600 +
        // 1800 = 5400 seconds.
        size_t unit = nextUnit;
        while (unit < std::size(kUnits) && kUnits[unit].unit != text[at])
            ++unit;
        if (unit == std::size(kUnits))
            return std::nullopt;
        total += number * kUnits[unit].seconds;
        nextUnit = unit + 1;
        ++at;
    }
    // Rejects a zero length such as "0s".
    if (total <= 0)
        return std::nullopt;
    return std::chrono::seconds(total);
}

}  // namespace qb
