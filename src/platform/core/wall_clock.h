#pragma once
// WallClock: the one source of the date and time of day for the game.
//
// Whatever depends on the calendar (the daily reward, the free theme, reminders, the time
// stamps of analytics events) reads the engine's clock, never the system clock itself, so a
// test or a scenario can set the date or let days pass in a moment (`clock set`,
// `clock advance`).
//
// Time is an absolute instant (UTC); local time only matters where a text shows it.
//
// ClockOf(engine) is the clock provided to that engine (engine.Provide<WallClock>), else the
// system's. Main thread.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class Engine;

using WallTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual WallTime Now() const = 0;
};

// The machine's clock.
class SystemWallClock final : public WallClock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until it is set or advanced.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(WallTime start) : now_(start) {}
    WallTime Now() const override { return now_; }
    void Set(WallTime time) { now_ = time; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }

private:
    WallTime now_;
};

// The engine's clock (provided, else the system's); a null engine reads the system's.
const WallClock& ClockOf(const Engine* engine);
// The current engine's clock.
const WallClock& Clock();

// "2026-03-29T01:30:00Z", "2026-03-29T03:30:00+02:00", "2026-03-29T01:30:00.25Z": an ISO 8601
// instant with a date, a time to the second (fractions allowed) and an offset (Z or +hh:mm).
// None when the text is not one.
std::optional<WallTime> ParseIsoInstant(std::string_view text);
// "2026-03-29T01:30:00.000Z": the instant in UTC, to the millisecond.
std::string IsoUtcText(WallTime time);

// "30h", "10m", "45s", "2d", "1h30m": a positive duration made of whole numbers of days,
// hours, minutes and seconds, largest unit first. None when the text is not one.
std::optional<std::chrono::seconds> ParseDuration(std::string_view text);

}  // namespace qb
