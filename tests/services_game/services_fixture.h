#pragma once
// The fixture of the service-component tests: a headless world (memory store, recorded
// services, 1/60 s frames) with a plain scene "Plain" (an event system, one canvas, the
// long-lived coin balance) and helpers that read what the game sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_world.h"
#include "platform/services/rewarded_video.h"

namespace qb::test {

using Lines = std::vector<std::string>;

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest();

    // Loads "Plain" and runs its first frame (each component's Start).
    void LoadPlain();
    // The analytics lines ("event NAME k=v") and service calls since the last call.
    Lines NewEvents() { return world.services().analytics.TakeNewEventLines(); }
    Lines NewCalls() { return world.services().calls.TakeNewLines(); }
    // The device log's lines since the last call.
    Lines NewLog();
    int Coins() const;

    HeadlessWorld world;
};

// Handlers that write each rewarded-video event as a line: "opened", "rewarded PLACEMENT", ...
void Listen(RewardedVideo& video, Lines& seen);

}  // namespace qb::test
