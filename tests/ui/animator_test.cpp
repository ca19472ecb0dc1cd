#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace qb::test {
namespace {

// A toast: hidden, shown on "Show" with a 0.5 s fade-in and rise, then held until "Hide".
class AnimatorTest : public UiTest {
protected:
    AnimatorTest() : toast(CreateUiObject(CreateCanvas(engine), "toast", {0, 100}, {600, 120})) {
        group = &AddCanvasGroup(toast, 0);
        animator = &toast.AddComponent<Animator>();
        animator->AddState("Hidden", {.duration = 1, .loop = true, .keys = {{0, {}, 1, 0}}});
        animator->AddState("Show", {.duration = 0.5f, .keys = {{0, {0, -50, 0}, 0.5f, 0}, {0.5f, {}, 1, 1}}});
        animator->AddState("Shown", {.duration = 1, .loop = true});
        animator->AddTransition("Hidden", "Show", "Show");
        animator->SetExit("Show", "Shown");
        animator->AddAnyStateTransition("Hide", "Hidden");
    }

    Object& toast;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggersMoveItAlongAndANonLoopingStateExitsAtItsEnd) {
    Step();
    EXPECT_EQ(animator->CurrentState(), "Hidden");  // the first state is the default

    // A trigger the current state has no use for waits until one does.
    animator->SetTrigger("Hide");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Hidden");  // the any-state transition took it, to Hidden
    EXPECT_FALSE(animator->IsTriggerSet("Hide"));

    animator->SetTrigger("Show");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Show");
    EXPECT_FALSE(animator->IsTriggerSet("Show"));  // used up
    Step(15);                                      // 0.25 s into the clip: halfway along every key
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(toast.localPosition.y, 75, 1e-3f);
    EXPECT_NEAR(toast.localScale.x, 0.75f, 1e-4f);
    Step(20);
    EXPECT_EQ(animator->CurrentState(), "Shown");
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(toast.localPosition, Vec3(0, 100, 0));  // the offsets are from where it stood

    animator->SetTrigger("Show");  // no transition from Shown: stays set
    Step();
    EXPECT_TRUE(animator->IsTriggerSet("Show"));
    animator->ResetTrigger("Show");
    animator->SetTrigger("Hide");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Hidden");
    Step();
    EXPECT_EQ(animator->CurrentState(), "Hidden");  // Show was reset, so nothing follows
    EXPECT_EQ(group->alpha, 0);
}

TEST_F(AnimatorTest, ApplyFunctionsSeeTheProgressLoopsWrapAndPlayJumps) {
    std::vector<float> seen;
    animator->AddState(
        "Pulse", {.duration = 0.1f, .loop = true, .apply = [&](Object&, float t) { seen.push_back(t); }});
    Step();
    animator->Play("Pulse");
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 0);  // applied at once
    Step(9);                // 0.15 s: half way through the second loop
    EXPECT_NEAR(seen.back(), 0.5f, 1e-3f);

    LogCapture log;
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    EXPECT_TRUE(log.Contains("Nowhere"));

    // Enabled again, an animator starts over in its default state.
    toast.SetActive(false);
    toast.SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Hidden");
}

}  // namespace
}  // namespace qb::test
