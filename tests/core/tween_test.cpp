/*
 * Checks the easing curves by themselves and then the tweens that use them. A tween changes its
 * object a little with each engine step, lands exactly on its target and then calls back. The
 * tests run more frames than a tween needs, so a missed landing or a second callback would show.
 */
#include <gtest/gtest.h>

#include "platform/core/easing.h"
#include "platform/core/engine.h"
#include "test_components.h"

namespace qb {
namespace {
using test::kFrame;
using test::StepFrames;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so the curves must stay consecutive. One added after InOutBounce
    // isn't covered until the bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << e;
        // Just before the end the curve must already be close to 1, which catches a jump on the
        // last step.
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1, 0.05f) << e;
    }
    // One minus the square of the remaining half: 1 - 0.25.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0);  // backs up before it goes
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1);  // and overshoots before it lands
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Tweens, MoveEndsExactlyOnTheTargetAndCallsBackOnce) {
    Engine engine;
    Object& o = engine.CreateObject("o");
    int calls = 0;
    TweenMoveLocal(o, {100, -50}, 0.25f).SetEase(Ease::InOutBack).OnComplete([&] { ++calls; });
    // The move takes 15 frames. The other 45 would reveal drift or another callback.
    StepFrames(engine, 60);
    EXPECT_EQ(o.localPosition, Vec3(100, -50));
    EXPECT_EQ(calls, 1);
}

TEST(Tweens, TwoTweensOnOneObjectBothCallBack) {
    Engine engine;
    Object& o = engine.CreateObject("o");
    int first = 0, second = 0;
    TweenScale(o, 2, 0.3f).OnComplete([&] { ++first; });
    // Three frames are 0.05 s, so the first scale, 0.3 s long, is still running when the second
    // begins on the same object. Neither may silence the other's callback.
    StepFrames(engine, 3);
    TweenScale(o, 1, 0.1f).OnComplete([&] { ++second; });
    TweenMoveLocal(o, {1, 1}, 0.1f);
    StepFrames(engine, 30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Tweens, PunchScaleEndsOnTheStartScale) {
    Engine engine;
    Object& o = engine.CreateObject("o");
    o.localScale = {0.8f, 0.8f, 1};
    bool swung = false;
    TweenPunchScale(o, {0.32f, 0.32f, 0.32f}, 0.15f, 3, 1);
    for (int i = 0; i < 20; ++i) {
        engine.Step(kFrame);
        // Shows that the punch did move the scale. Without this, a tween that did nothing would
        // pass the final check.
        if (o.localScale.x != 0.8f)
            swung = true;
    }
    EXPECT_TRUE(swung);
    EXPECT_EQ(o.localScale, Vec3(0.8f, 0.8f, 1));
}

TEST(Tweens, WorldMoveReachesTheWorldPointUnderAScaledParent) {
    Engine engine;
    Object& parent = engine.CreateObject("parent");
    parent.localPosition = {10, 10};
    parent.localScale = {2, 2, 1};
    Object& child = parent.CreateChild("child");
    // The child's local x must end at (50 - 10) / 2 = 20, as the parent is shifted by 10 and
    // doubles distances.
    TweenMoveWorld(child, {50, 30}, 0.1f);
    StepFrames(engine, 10);
    EXPECT_NEAR(child.WorldPosition().x, 50, 1e-4);
    EXPECT_NEAR(child.WorldPosition().y, 30, 1e-4);
    EXPECT_NEAR(child.localPosition.x, 20, 1e-4);
}

TEST(Tweens, DelayAndKill) {
    Engine engine;
    Object& o = engine.CreateObject("o");
    Tween delayed = TweenMoveLocal(o, {60, 0}, 0.5f).SetDelay(0.5f);
    // The delay is 30 frames. After 29 nothing has moved, and after 32 the move has begun.
    StepFrames(engine, 29);
    EXPECT_EQ(o.localPosition.x, 0);
    StepFrames(engine, 3);
    EXPECT_GT(o.localPosition.x, 0);
    bool called = false;
    // The callback is attached while the tween is already running and must still be called.
    delayed.OnComplete([&] { called = true; });
    // Passing true finishes the move before ending it: the object jumps to 60 and the callback
    // runs inside this call.
    delayed.Kill(true);
    EXPECT_EQ(o.localPosition.x, 60);
    EXPECT_TRUE(called);
    EXPECT_FALSE(delayed.IsActive());
}

}  // namespace
}  // namespace qb
