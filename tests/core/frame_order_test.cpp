/*
 * Pins down what happens within one engine step: start hooks, updates, finished tweens and resumed
 * routines, and the frame in which each kind of wait ends. Components and routines write to one
 * shared journal, and the tests compare its order or count its entries. Where setup would add
 * entries of its own, the journal is cleared before stepping. Time moves only through the steps,
 * 1/60 s each, so waits can be worked out in frames.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "test_components.h"

namespace qb {
namespace {
using test::kFrame;
using test::Recorder;
using test::StepFrames;

// Writes one entry before the wait and one after it, so a test can tell started from resumed. The
// journal is held by reference and must outlive the routine.
Routine Journal(std::vector<std::string>& journal, float seconds) {
    journal.push_back("routine.first");
    co_await Wait(seconds);
    journal.push_back("routine.resumed");
}

TEST(FrameOrder, TweenCompletionAndResumedRoutineRunAfterEveryUpdate) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Object& a = engine.CreateObject("a");
    auto& first = a.AddComponent<Recorder>(journal, "first");
    engine.CreateObject("b").AddComponent<Recorder>(journal, "second");

    // The tween lasts two frames and the routine below waits one and a half, so both fall due in
    // frame 2, where their order against the updates can be seen.
    TweenMoveLocal(a, {10, 0}, 2 * kFrame).OnComplete([&] { journal.push_back("tween.complete"); });
    first.StartRoutine(Journal(journal, 1.5f * kFrame));
    // Drops the create and enable entries and also "routine.first", which was written as soon as
    // the routine started.
    journal.clear();

    StepFrames(engine, 2);
    const std::vector<std::string> expected = {
        "first.start",  "second.start",  "first.update",   "second.update",    // frame 1
        "first.update", "second.update", "tween.complete", "routine.resumed",  // frame 2
    };
    EXPECT_EQ(journal, expected);
}

TEST(FrameOrder, StartRunsOnceBeforeTheFirstUpdateAndLateComponentsWaitAFrame) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Object& o = engine.CreateObject("o");
    auto& spawner = o.AddComponent<Recorder>(journal, "spawner");
    bool spawned = false;
    // Adds a component in the middle of an update. The flag keeps the second frame from adding
    // another.
    spawner.onUpdate = [&] {
        if (!spawned) {
            spawned = true;
            o.AddComponent<Recorder>(journal, "late");
        }
    };
    journal.clear();
    StepFrames(engine, 2);
    // Create and enable run inside the call that adds the component, still in frame 1. Its start
    // waits for frame 2 and comes before that frame's updates.
    const std::vector<std::string> expected = {"spawner.start", "spawner.update", "late.create",
                                               "late.enable",   "late.start",     "spawner.update",
                                               "late.update"};
    EXPECT_EQ(journal, expected);
}

TEST(Routines, FirstStepRunsAtOnceAndStoppedRoutinesNeverResume) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    auto& owner = engine.CreateObject("o").AddComponent<Recorder>(journal, "r");
    journal.clear();

    // Even a wait of zero seconds suspends the routine, so only the first entry is there when the
    // call returns.
    RoutineHandle handle = owner.StartRoutine(Journal(journal, 0));
    EXPECT_EQ(journal, std::vector<std::string>{"routine.first"});
    EXPECT_TRUE(handle.Running());
    handle.Stop();
    EXPECT_FALSE(handle.Running());
    StepFrames(engine, 5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "routine.resumed"), 0);
    handle.Stop();  // twice is harmless
}

// Notes the frame number after each kind of wait, so the list shows when each one ended.
Routine Steps(std::vector<int>& seen, Engine& engine) {
    seen.push_back(engine.time().frameCount);
    co_await NextFrame();
    seen.push_back(engine.time().frameCount);
    co_await EndOfFrame();
    seen.push_back(engine.time().frameCount);
    co_await Until([&] { return engine.time().frameCount >= 5; });
    seen.push_back(engine.time().frameCount);
    // At 60 frames a second 0.09 s is 5.4 frames, so the wait begun in frame 5 ends on the sixth
    // frame after it, frame 11.
    co_await WaitRealtime(0.09f);
    seen.push_back(engine.time().frameCount);
}

TEST(Routines, EachKindOfWaitResumesWhenItShould) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    auto& owner = engine.CreateObject("o").AddComponent<Recorder>(journal, "r");
    std::vector<int> seen;
    owner.StartRoutine(Steps(seen, engine));
    engine.time().timeScale = 0;  // real-time waits ignore the scale
    StepFrames(engine, 12);
    // Started outside a frame (0); next frame 1; end of that frame 1; until frame 5; 0.09 s later.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 5, 11}));
}

TEST(Routines, ScaledWaitsFollowTheTimeScale) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    auto& owner = engine.CreateObject("o").AddComponent<Recorder>(journal, "r");
    journal.clear();
    owner.StartRoutine(Journal(journal, 0.5f));
    engine.time().timeScale = 0;
    // Sixty frames at scale 0 add no scaled time, so the half-second wait doesn't move.
    StepFrames(engine, 60);
    auto resumed = [&] { return std::count(journal.begin(), journal.end(), "routine.resumed"); };
    EXPECT_EQ(resumed(), 0);
    engine.time().timeScale = 1;
    // The wait needs 30 frames. After 29 it has 0.483 s, and after two more 0.517 s. Stopping on
    // neither side of exactly 30 keeps rounding out of the result.
    StepFrames(engine, 29);
    EXPECT_EQ(resumed(), 0);
    StepFrames(engine, 2);
    EXPECT_EQ(resumed(), 1);
}

// Throws after a wait, so the exception comes up while the engine resumes the routine and not
// inside StartRoutine.
Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

TEST(Routines, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    // Echo is off only while the expected error is logged. The capture still receives the line,
    // and echo is turned on again at the end.
    Log::SetEcho(false);
    LogCapture log;
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    auto& owner = engine.CreateObject("o").AddComponent<Recorder>(journal, "r");
    RoutineHandle handle = owner.StartRoutine(Throws());
    StepFrames(engine, 2);
    EXPECT_FALSE(handle.Running());
    EXPECT_TRUE(log.Contains("boom"));
    Log::SetEcho(true);
}

}  // namespace
}  // namespace qb
