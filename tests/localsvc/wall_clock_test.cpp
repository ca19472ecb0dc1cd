// The one clock's texts: instants and durations as scenarios and stored times write them.

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/wall_clock.h"

namespace qb {
namespace {

using std::chrono::seconds;

// Reads instants and writes them back in UTC with milliseconds, so one comparison covers both the
// offset arithmetic and the formatting.
TEST(WallClock, ParsesInstantsWithTheirOffset) {
    struct Case {
        const char* text;
        const char* utc;  // null: refused
    };
    // The offset is subtracted: 03:30 at +02:00 is 01:30 UTC, and 20:00 at -05:30 is 01:30 on the
    // next day. The calendar is checked too, so 29 February passes in 2024 and is refused in 2025.
    const Case cases[] = {
        {"2026-03-29T01:30:00Z", "2026-03-29T01:30:00.000Z"},
        {"2026-03-29T03:30:00+02:00", "2026-03-29T01:30:00.000Z"},
        {"2026-03-28T20:00:00-05:30", "2026-03-29T01:30:00.000Z"},
        {"2026-03-29T01:30:00.2500000+00:00", "2026-03-29T01:30:00.250Z"},  // seven fraction digits
        {"2024-02-29T23:59:59Z", "2024-02-29T23:59:59.000Z"},
        {"1969-12-31T23:59:59Z", "1969-12-31T23:59:59.000Z"},
        {"2026-03-29T01:30:00", nullptr},  // no offset: a local time is ambiguous
        {"2025-02-29T00:00:00Z", nullptr},
        {"2026-13-01T00:00:00Z", nullptr},
        {"2026-03-29T24:00:00Z", nullptr},
        {"2026-03-29T01:30:00Zjunk", nullptr},
        {"2026-03-29T01:30:00.Z", nullptr},
        {"2026-03-29 01:30:00Z", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto instant = ParseIsoInstant(c.text);
        if (c.utc == nullptr) {
            EXPECT_FALSE(instant) << c.text;
        } else {
            // Stops before the dereference below when nothing was parsed.
            ASSERT_TRUE(instant) << c.text;
            EXPECT_EQ(IsoUtcText(*instant), c.utc) << c.text;
        }
    }
}

TEST(WallClock, ParsesDurationsLargestUnitFirst) {
    struct Case {
        const char* text;
        // Zero can stand for a refusal because a duration of zero, such as "0h", is itself
        // refused.
        int64_t seconds;  // 0: refused
    };
    // Units add up: 1d2h3m4s is 86400 + 7200 + 180 + 4 = 93784. A unit that is repeated or follows
    // a smaller one is refused.
    const Case cases[] = {
        {"30h", 30 * 3600},  {"10m", 600}, {"45s", 45}, {"2d", 2 * 86400}, {"1h30m", 5400},
        {"1d2h3m4s", 93784}, {"0h", 0},    {"", 0},     {"30", 0},         {"h", 0},
        {"30x", 0},          {"10m1h", 0}, {"1h1h", 0}, {"-3h", 0},        {"3h ", 0},
    };
    for (const Case& c : cases) {
        auto duration = ParseDuration(c.text);
        if (c.seconds == 0) {
            EXPECT_FALSE(duration) << c.text;
        } else {
            ASSERT_TRUE(duration) << c.text;
            EXPECT_EQ(duration->count(), c.seconds) << c.text;
        }
    }
}

TEST(WallClock, TheEngineReadsTheClockProvidedToIt) {
    Engine engine;
    // Read before the engine's clock, so that clock may be equal or later.
    const auto before = std::chrono::system_clock::now();
    EXPECT_GE(ClockOf(&engine).Now(), before) << "the machine's clock when none is provided";

    ManualWallClock manual(*ParseIsoInstant("2026-10-25T00:30:00Z"));
    engine.Provide<WallClock>(&manual);
    // Thirty hours after 00:30 on the 25th is 06:30 on the 26th.
    manual.Advance(seconds(30 * 3600));
    EXPECT_EQ(IsoUtcText(ClockOf(&engine).Now()), "2026-10-26T06:30:00.000Z");
    EXPECT_EQ(IsoUtcText(Clock().Now()), "2026-10-26T06:30:00.000Z") << "the current engine's";
    // The manual clock is declared after the engine and so is destroyed first; withdrawing it
    // keeps the engine from holding a dangling pointer.
    engine.Provide<WallClock>(nullptr);
}

}  // namespace
}  // namespace qb
