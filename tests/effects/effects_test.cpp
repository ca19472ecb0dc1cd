// The interface effects: toasts, fades, a panel fading in, the pulse, the camera's colours, the delayed
// button.
#include <gtest/gtest.h>

#include <optional>

#include "effects/color_cycler.h"
#include "effects/fade_in_when_shown.h"
#include "effects/grow_and_shrink.h"
#include "effects/panel_fader.h"
#include "effects/poof_animation.h"
#include "effects/show_next_after_delay.h"
#include "effects/toast_manager.h"
#include "platform/headless/headless_world.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"

namespace qb {
namespace {

class EffectsTest : public ::testing::Test {
protected:
    // The scene builder makes nothing, so a test meets only the objects it creates itself.
    EffectsTest() {
        world.engine().RegisterScene("Plain", [](Engine&) {});
        world.LoadScene("Plain");
    }
    Object& Make(const char* name) { return world.engine().CreateObject(name); }
    HeadlessWorld world;
};

TEST_F(EffectsTest, EachToastShowsItsMessageForTwoSeconds) {
    Object& holder = Make("Toasts");
    Object& layer = holder.CreateChild("ToastLayer");
    ToastManager& toasts = holder.AddComponent<ToastManager>();
    toasts.ToastLayer = &layer;
    // Builds a toast the way the manager expects to find it, with a child named "Text". The
    // position is set off zero on purpose: the later check for a zero position then shows that the
    // manager centres the toast.
    toasts.ToastBlack = [](Object& parent) -> Object& {
        Object& toast = parent.CreateChild("ToastBlack");
        toast.localPosition = {50, 50};
        toast.CreateChild("Text").AddComponent<Text>();
        return toast;
    };
    toasts.ShowCenterToastBlack("one");
    world.StepSeconds(1);
    toasts.ShowCenterToastBlack("two");
    ASSERT_EQ(layer.ChildCount(), 2);
    EXPECT_EQ(layer.Child(1).localPosition, Vec3{});
    EXPECT_EQ(layer.Child(1).FindChild("Text")->GetComponent<Text>()->text, "two");
    // The clock now stands at 2.05 s. The first toast, made at 0 s, is past its two seconds, while
    // the second, made at 1 s, is only 1.05 s old.
    world.StepSeconds(1.05f);
    ASSERT_EQ(layer.ChildCount(), 1) << "the first lives two seconds";
    EXPECT_EQ(layer.Child(0).FindChild("Text")->GetComponent<Text>()->text, "two");
    world.StepSeconds(1);
    EXPECT_EQ(layer.ChildCount(), 0);

    // A second manager (the scene made again) removes itself and leaves the first in charge.
    ToastManager& copy = Make("Toasts").AddComponent<ToastManager>();
    // The check comes right after the component is added, with no frame in between, so the second
    // manager has to give way while it is being added.
    EXPECT_TRUE(copy.IsDestroyed());
    EXPECT_EQ(ToastManager::instance(), &toasts);
}

TEST_F(EffectsTest, AFadeMovesByTheElapsedShareAndEndsOnItsTarget) {
    struct Case {
        float from, to, duration;
        float after;     // seconds
        float expected;  // opacity then
    };
    // Before the time is up, opacity is from plus or minus after / duration. In the third row that
    // is 0.2 + 0.1 / 1 = 0.3, where scaling by the distance of 0.2 would give only 0.22. The last
    // two rows step zero seconds, so the target must already be set when the routine starts.
    const Case cases[] = {
        {1, 0, 2, 1, 0.5f},      // a fade out, halfway
        {0, 1, 2, 0.5f, 0.25f},  // a fade in
        {0.2f, 0.4f, 1, 0.1f, 0.3f},
        {0.2f, 0.4f, 1, 0.5f, 0.7f},  // the share, not the distance: it passes the target
        {0.2f, 0.4f, 1, 1.1f, 0.4f},  // and is set to it when the time is up
        {1, 0, 0, 0, 0},              // no duration: the end at once
        {0, 0.6f, -1, 0, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " over " +
                     std::to_string(c.duration));
        Object& panel = Make("panel");
        CanvasGroup& group = panel.AddComponent<CanvasGroup>();
        PanelFader& fader = panel.AddComponent<PanelFader>();
        fader.StartRoutine(PanelFader::FadeCanvas(Ref<CanvasGroup>(&group), c.from, c.to, c.duration));
        world.StepSeconds(c.after);
        // One 1/60 s frame moves a one-second fade by about 0.017, so the tolerance forgives a
        // single frame of difference.
        EXPECT_NEAR(group.alpha, c.expected, 0.02f);
        world.engine().Destroy(panel);
    }
}

TEST_F(EffectsTest, ThePulseShrinksAndGrowsBackAboutSixtyFramesEach) {
    Object& element = Make("element");
    GrowAndShrink& pulse = element.AddComponent<GrowAndShrink>(Ref<Object>(&element));
    int frames = 0;
    // The cap of 200 frames ends the loop if the pulse never reaches 0.7; the frame check below
    // then fails instead of the test hanging. Going from 1 to 0.7 in about 60 frames means about
    // 0.005 a frame.
    while (pulse.currentRatio > 0.7f && frames < 200) {
        world.StepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_FLOAT_EQ(element.localScale.x, 0.7f);
    // The way back gets one frame more than sixty, and the ratio must then be exactly 1, neither
    // short of the bound nor past it.
    world.StepFrames(61);
    EXPECT_FLOAT_EQ(pulse.currentRatio, 1.0f);
}

// Equal bounds (or no speed) give each phase nothing to do: the pulse must still hand the frame
// back instead of looping inside it forever.
TEST_F(EffectsTest, APulseWithNothingToDoStillYieldsEveryFrame) {
    // The first two cases have equal bounds, at full size and below it. The third has a real
    // distance to cover but a speed of zero, so its ratio could never arrive.
    for (auto [grow, shrink, speed] :
         {std::tuple{1.0f, 1.0f, 0.005f}, {0.8f, 0.8f, 0.1f}, {1.0f, 0.7f, 0.0f}}) {
        Object& element = Make("element");
        GrowAndShrink& pulse = element.AddComponent<GrowAndShrink>();
        pulse.growthBound = grow;
        pulse.shrinkBound = shrink;
        pulse.approachSpeed = speed;
        pulse.pulseTarget = &element;
        SCOPED_TRACE(std::to_string(grow) + " " + std::to_string(shrink) + " " + std::to_string(speed));
        world.StepFrames(5);  // returns at all: the test would hang otherwise
        EXPECT_TRUE(pulse.routine.Running());
        // Clearing the flag is the way to end the routine. It has to notice this within a few
        // frames, even when its phases have nothing to do.
        pulse.keepGoing = false;
        world.StepFrames(3);
        EXPECT_FALSE(pulse.routine.Running());
        world.engine().Destroy(element);
    }
}

TEST_F(EffectsTest, LevelUpChangesTowardsTheNextColourAndWraps) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        std::vector<Color> palette;
        int level;
        int index;
        Color target;
    };
    // A level from 1 to the palette size selects index level - 1, and the target is the entry
    // after it, wrapping at the end. Level 3 of three colours gives index 2 and goes back to red.
    // In the palette of one colour, the entry after red is red itself.
    const Case cases[] = {
        {{red, green, blue}, 1, 0, green},
        {{red, green, blue}, 3, 2, red},    // the last entry wraps to the first
        {{red, green, blue}, 4, 0, green},  // above the palette: index 0
        {{red, green, blue}, 0, 0, green},  // no level 0 entry: index 0, not -1
        {{red, green, blue}, -5, 0, green},
        {{red}, 7, 0, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Object& cameraObject = Make("Main Camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        ColorCycler& cycler = cameraObject.AddComponent<ColorCycler>();
        cycler.Colors = c.palette;
        // The first frame puts palette entry 0 on the camera, which is where each change starts
        // from.
        world.StepFrames(1);
        EXPECT_EQ(camera.backgroundColor, c.palette[0]);
        cycler.LevelUp(c.level);
        EXPECT_EQ(cycler.currentIndex(), c.index);
        // The change must be over within 1.1 s, with the camera on exactly the target colour,
        // since the comparison allows no tolerance.
        world.StepSeconds(1.1f);
        EXPECT_FALSE(cycler.changing());
        EXPECT_EQ(camera.backgroundColor, c.target);
        world.engine().Destroy(cameraObject);
    }
}

TEST_F(EffectsTest, TheNextButtonShowsOneAndAHalfSecondsAfterTheLastShowing) {
    Object& panel = Make("panel");
    Object& next = panel.CreateChild("NextButton");
    // The panel is hidden before the component is added, so that the first showing it sees is the
    // SetActive call below.
    panel.SetActive(false);
    panel.AddComponent<ShowNextAfterDelay>(Ref<Object>(&next));
    panel.SetActive(true);
    EXPECT_FALSE(next.activeSelf());
    world.StepSeconds(1);
    panel.SetActive(false);  // hidden within the wait, shown again
    panel.SetActive(true);
    // Two seconds have passed since the first showing but only one since the second. A wait left
    // over from the first would have shown the button at 1.5 s, so this check catches a wait that
    // was not restarted.
    world.StepSeconds(1);
    EXPECT_FALSE(next.activeSelf()) << "the wait restarted";
    // This brings the time since the last showing to 1.55 s, just past the wait.
    world.StepSeconds(0.55f);
    EXPECT_TRUE(next.activeSelf());
}

TEST_F(EffectsTest, APanelThatFadesInTakesTouchesOnlyOnceFullyShownEachTime) {
    Object& panel = Make("offer");
    panel.SetActive(false);
    FadeInWhenShown& fade = panel.AddComponent<FadeInWhenShown>();
    // The test adds no CanvasGroup itself, so the fade component has to supply one as it is added.
    const CanvasGroup& group = *panel.GetComponent<CanvasGroup>();
    // The second round begins with the group at full opacity and taking touches, so it passes only
    // if each showing resets both.
    for (int showing = 0; showing < 2; ++showing) {
        panel.SetActive(true);
        EXPECT_EQ(group.alpha, 0);
        EXPECT_FALSE(group.blocksRaycasts);
        world.StepSeconds(FadeInWhenShown::kSeconds / 2);
        EXPECT_NEAR(group.alpha, 0.5f, 0.1f);
        EXPECT_FALSE(group.blocksRaycasts) << "still fading in";
        // The extra 0.02 s is a little more than one 1/60 s frame, so rounding to whole frames
        // cannot leave the fade one frame short.
        world.StepSeconds(FadeInWhenShown::kSeconds / 2 + 0.02f);
        EXPECT_EQ(group.alpha, 1);
        EXPECT_TRUE(group.blocksRaycasts);
        panel.SetActive(false);  // the next showing fades in again
    }
    // With no duration the panel must be complete inside SetActive, because no frame is stepped
    // before the checks.
    fade.seconds = 0;
    panel.SetActive(true);
    EXPECT_EQ(group.alpha, 1) << "no fade: shown at once";
    EXPECT_TRUE(group.blocksRaycasts);
}

TEST_F(EffectsTest, APuffPlaysAndVibratesOnlyWhenEachSwitchHoldsOne) {
    struct Case {
        std::optional<int> sound, vibrate;
        bool plays, vibrates;
    };
    // Only a stored value of exactly 1 switches an effect on. A missing key counts as off, and so
    // does 2, which a plain test for non-zero would accept. The last row also shows that the two
    // switches are read separately.
    const Case cases[] = {
        {1, 1, true, true},
        {0, 0, false, false},
        {std::nullopt, std::nullopt, false, false},
        {1, 2, true, false},
    };
    for (const Case& c : cases) {
        for (auto [key, value] :
             {std::pair{Constants::PREFS_SOUND_ON, c.sound}, {Constants::PREFS_VIBRATE_ON, c.vibrate}}) {
            if (value) {
                world.prefs().SetInt(key, *value);
            } else {
                // The preferences outlive each case, so a case without a value must delete what
                // the case before it stored.
                world.prefs().DeleteKey(key);
            }
        }
        world.audio().Clear();
        // Taking the lines and dropping them moves past the calls of earlier cases, so the later
        // take returns only this puff's calls.
        world.services().calls.TakeNewLines();
        Object& puff = Make("poof");
        Image& bubble = puff.CreateChild("bubble").AddComponent<Image>();
        bubble.color = Color::White().WithAlpha(0.5f);
        puff.AddComponent<AudioSource>();
        // Sound and vibration are checked without stepping a frame, so both must happen while the
        // component is added. The last argument maps a merged value to its colour.
        PoofAnimation& poof = puff.AddComponent<PoofAnimation>(
            "sounds/merge", std::vector<Ref<Image>>{&bubble}, [](int32_t value) {
                return value == 8 ? Color{1, 0, 0, 1} : Color::White();
            });
        EXPECT_EQ(!world.audio().PlayedClips().empty(), c.plays);
        const std::vector<std::string> calls = world.services().calls.TakeNewLines();
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "haptics.Vibrate") != calls.end(), c.vibrates);
        // The colour function returns red for 8 with an opacity of 1. The bubble must take the red
        // but keep its own 0.5.
        poof.SetColor(8);
        EXPECT_EQ(bubble.color, (Color{1, 0, 0, 0.5f})) << "the value's colour, the bubble's own opacity";
        world.engine().Destroy(puff);
    }
}

}  // namespace
}  // namespace qb
