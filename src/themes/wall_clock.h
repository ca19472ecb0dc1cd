#pragma once
// The wall clock the free theme reads: absolute instants (UTC), so a change of time zone or of
// summer time never moves a period. Tests hand in their own clock.

#include <chrono>

namespace qb {

class WallClock {
public:
    using Instant = std::chrono::system_clock::time_point;
    virtual ~WallClock() = default;
    virtual Instant Now() const = 0;
};

// The system's clock.
const WallClock& SystemWallClock();

}  // namespace qb
