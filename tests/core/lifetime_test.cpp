/*
 * Checks what ends when an object or component goes away: references, routines, tweens, updates,
 * and second copies of a single-instance component. Destruction shows at once through references
 * and hooks, while the memory goes at the next step. The tests therefore look both right after the
 * call and again after stepping. Most of them read the hooks from a shared journal.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/instance.h"
#include "test_components.h"

namespace qb {
namespace {
using test::kFrame;
using test::Recorder;
using test::StepFrames;

// Never finishes by itself. It counts once when started and once in each frame after that, so a
// counter that stands still means the routine was stopped.
Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

TEST(Lifetime, RefsReadNoneOnceTheTargetIsDestroyed) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Object& o = engine.CreateObject("o");
    Ref<Object> objectRef(&o);
    Ref<Recorder> componentRef(&o.AddComponent<Recorder>(journal, "r"));
    ASSERT_TRUE(objectRef && componentRef);
    // Destroying the object ends its components too, so both references turn empty before any
    // frame runs.
    engine.Destroy(o);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    StepFrames(engine, 1);  // memory released here; the refs stay none
    EXPECT_EQ(objectRef.get(), nullptr);
}

TEST(Lifetime, DestroyingTwiceOrAChildOfADestroyedObjectIsHarmless) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Object& parent = engine.CreateObject("parent");
    Object& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "c");
    // The child goes with its parent here. The two later calls must not run its destroy hook
    // again.
    engine.Destroy(parent);
    engine.Destroy(parent);
    engine.Destroy(child);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.destroy"), 1);
    StepFrames(engine, 1);
    EXPECT_EQ(engine.sceneRoots().size(), 0u);
}

TEST(Lifetime, RoutinesAndTweensDieWithTheirObjectWithoutCallingBack) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Object& o = engine.CreateObject("o");
    auto& owner = o.AddComponent<Recorder>(journal, "r");
    int steps = 0;
    RoutineHandle routine = owner.StartRoutine(Forever(steps));
    bool called = false;
    // The tween needs 6 frames and only 2 have run when the object goes, so it is cut off midway.
    // The 20 frames afterwards would have been enough for it to finish.
    Tween tween = TweenScale(o, 2, 0.1f).OnComplete([&] { called = true; });
    StepFrames(engine, 2);
    engine.Destroy(o);
    // Three by now: one at the start and one in each of the two frames.
    const int before = steps;
    StepFrames(engine, 20);
    EXPECT_EQ(steps, before);
    EXPECT_FALSE(routine.Running());
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.routines().Count(), 0);
    EXPECT_EQ(engine.tweens().Count(), 0);
}

TEST(Lifetime, StopAllRoutinesKeepsTheComponentAlive) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    auto& owner = engine.CreateObject("o").AddComponent<Recorder>(journal, "r");
    Ref<Recorder> ref(&owner);
    int steps = 0;
    owner.StartRoutine(Forever(steps));
    owner.StopAllRoutines();
    StepFrames(engine, 3);
    // The one step is from StartRoutine itself, which runs the routine up to its first wait.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(ref);
}

TEST(Lifetime, DeactivationDisablesTheSubtreeAndStopsUpdates) {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Object& parent = engine.CreateObject("parent");
    parent.CreateChild("child").AddComponent<Recorder>(journal, "c");
    // Gets the start hook out of the way. The journal can then show that reactivation enables and
    // updates the child but doesn't start it again.
    StepFrames(engine, 1);
    journal.clear();
    parent.SetActive(false);
    StepFrames(engine, 2);
    parent.SetActive(true);
    StepFrames(engine, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable", "c.update"}));
}

// A component of which one copy may live. It keeps the result of its registration so the test can
// tell the winner from the copy.
class Counter : public Component {
public:
    static InstanceSlot<Counter> instance;
    bool registered = false;

protected:
    // Registers as part of being added, so a later copy is already removed, with its whole object,
    // when AddComponent returns.
    void OnCreate() override { registered = RegisterSingleInstance(instance, *this); }
};
InstanceSlot<Counter> Counter::instance;

TEST(SingleInstance, ALaterCopyRemovesItself) {
    Engine engine;
    Object& first = engine.CreateObject("first");
    engine.KeepAcrossScenes(first);
    auto& original = first.AddComponent<Counter>();
    Object& second = engine.CreateObject("second");
    auto& copy = second.AddComponent<Counter>();
    EXPECT_TRUE(original.registered);
    EXPECT_FALSE(copy.registered);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(Counter::instance.Get(), &original);

    // The rest of the duplicate's components arrive dead and never run.
    std::vector<std::string> journal;
    // No frame has run since the removal, so the object can still be used. The journal is declared
    // after the engine here, which works because a dead component writes nothing, not even at
    // teardown.
    auto& late = second.AddComponent<test::Recorder>(journal, "late");
    EXPECT_TRUE(late.IsDestroyed());
    StepFrames(engine, 2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace qb
