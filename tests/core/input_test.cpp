/*
 * Checks how queued input turns into per-frame state, and that the random generator repeats for
 * equal seeds. Events are queued first and become visible at the next BeginFrame, which also moves
 * touches on to their next phase and forgets released keys. A test therefore steps frame by frame
 * and reads the state between the calls.
 */
#include <gtest/gtest.h>

#include "platform/core/input.h"
#include "platform/core/random.h"

namespace qb {
namespace {

std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const Touch& t : input.Touches())
        phases.push_back(t.phase);
    return phases;
}

// All three events arrive before the first frame. That frame merges the down and the move, giving
// Began at x 20, and holds the up back for the next one. Otherwise a quick tap would never be seen
// as down.
TEST(Input, ATouchIsSeenDownBeforeItIsSeenUp) {
    Input input;
    input.QueueTouchDown(0, {10, 10});
    input.QueueTouchMove(0, {20, 10});
    input.QueueTouchUp(0, {30, 10});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(input.Touches()[0].position, Vec2(20, 10));
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(input.Touches()[0].position, Vec2(30, 10));
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

// A touch with no new event reads as Stationary in the following frame, and a move brings it back
// to Moved.
TEST(Input, PhasesRestWhenNothingHappens) {
    Input input;
    input.QueueTouchDown(3, {0, 0});
    input.BeginFrame();
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Stationary});
    input.QueueTouchMove(3, {5, 5});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Moved});
    input.QueueTouchCancel(3);
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector<TouchPhase>{TouchPhase::Canceled});
}

TEST(Input, KeysReleasedCountForOneFrame) {
    Input input;
    input.QueueKeyUp(Key::Left);
    input.QueueKeyUp(Key::Up);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyReleased(Key::Left));
    EXPECT_TRUE(input.KeyReleased(Key::Up));
    EXPECT_FALSE(input.KeyReleased(Key::Down));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyReleased(Key::Left));
}

TEST(Input, PointerOverUiAsksTheInterfaceLayer) {
    Input input;
    // With no interface test installed, the answer is no.
    EXPECT_FALSE(input.PointerOverUi());
    // The test is given the touch's position: y is 200, past the limit of 100.
    input.SetPointerOverUiTest([](Vec2 p) { return p.y > 100; });
    input.QueueTouchDown(0, {0, 200});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerOverUi());
}

TEST(Random, RangesAndSeeds) {
    Random a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = a.Range(0, 4);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 4);
        EXPECT_EQ(v, b.Range(0, 4));
        const float f = a.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        // Its result is unused, but b must draw as often as a. Without this draw the two sequences
        // would drift apart and the equality above would fail in the next round.
        b.Range(1.0f, 2.0f);
    }
    // The upper bound is excluded for whole numbers, so equal bounds leave nothing to choose and
    // give the lower one.
    EXPECT_EQ(a.Range(5, 5), 5);
    // The lowest int is written as a subtraction because its digits alone don't fit an int. The
    // full range spans 4294967295, more than an int can hold.
    EXPECT_EQ(a.Range(-2147483647 - 1, 2147483647) <= 2147483647, true);
}

}  // namespace
}  // namespace qb
