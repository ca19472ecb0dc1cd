/*
 * Supplies the real clock behind the WallClock interface, as one shared object built on first use.
 */
#include "themes/wall_clock.h"

namespace qb {

namespace {

class SystemClock final : public WallClock {
public:
    Instant Now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace

const WallClock& SystemWallClock() {
    static const SystemClock clock;
    return clock;
}

}  // namespace qb
