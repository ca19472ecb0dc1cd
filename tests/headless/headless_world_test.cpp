/*
 * Checks that the headless driver's steps, swipes, key releases and taps reach the engine with the
 * timing a real player's would have. A probe component reads the input from its own Update, as
 * game code does, and the tests compare what it recorded with the engine's clock. Frames last 1/60
 * s.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_world.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builders.h"

namespace qb {
namespace {

// Records what the recogniser of a game would see: when a touch began and ended.
class TouchClock : public Component {
public:
    float downAt = -1, upAt = -1;
    Vec2 upPosition;
    int keyFrames = 0;

protected:
    void Update() override {
        Input& input = engine().input();
        for (const Touch& t : input.Touches()) {
            if (t.phase == TouchPhase::Began)
                downAt = engine().time().time;
            if (t.phase == TouchPhase::Ended) {
                upAt = engine().time().time;
                upPosition = t.position;
            }
        }
        // Counts only frames in which both keys are released together; releases spread over two
        // frames would leave the count at zero.
        if (input.KeyReleased(Key::Left) && input.KeyReleased(Key::Right))
            ++keyFrames;
    }
};

TEST(HeadlessWorld, ASwipeLastsExactlyItsSecondsAndEndsWhereAsked) {
    HeadlessWorld world;
    auto& clock = world.engine().CreateObject("clock").AddComponent<TouchClock>();
    // A few frames pass first, so that the swipe does not begin at time zero.
    world.StepFrames(3);
    world.Swipe({100, 100}, {400, 100}, 1.5f);
    EXPECT_FLOAT_EQ(clock.upAt - clock.downAt, 1.5f);
    EXPECT_EQ(clock.upPosition, Vec2(400, 100));
}

TEST(HeadlessWorld, KeysReleasedTogetherShareOneFrame) {
    HeadlessWorld world;
    auto& clock = world.engine().CreateObject("clock").AddComponent<TouchClock>();
    const int before = world.engine().time().frameCount;
    world.ReleaseKeys({Key::Left, Key::Right});
    EXPECT_EQ(world.engine().time().frameCount, before + 1);
    EXPECT_EQ(clock.keyFrames, 1);
}

TEST(HeadlessWorld, TapPressesWhateverIsOnTopAtTheObjectsCentre) {
    HeadlessWorld world;
    int under = 0, over = 0;
    world.engine().RegisterScene("Menu", [&](Engine& engine) {
        Object& canvas = CreateCanvas(engine);
        Object& play = CreateUiObject(canvas, "playButton", {0, 0}, {300, 120});
        AddRoundedPanel(play, Color::White(), 20);
        AddButton(play, [&] { ++under; });
        // Made after the button and as large as the canvas, so it lies on top and takes the press.
        Object& cover = CreateUiObject(canvas, "cover", {0, 0}, {1080, 1920});
        AddRoundedPanel(cover, Color::Hex(0x000000, 0.5f), 0);
        AddButton(cover, [&] { ++over; });
    });
    ASSERT_TRUE(world.LoadScene("Menu"));
    // Tap reports true although the cover got the press: the result tells that the named object
    // was found, not that it was pressed.
    EXPECT_TRUE(world.Tap("playButton"));
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    world.Find("cover")->SetActive(false);
    world.Tap("playButton");
    EXPECT_EQ(under, 1);
    EXPECT_FALSE(world.Tap("nothing"));
}

TEST(HeadlessWorld, StepSecondsRunsWholeFrames) {
    HeadlessWorld world;
    world.StepSeconds(0.5f);
    // At 60 frames a second, 0.5 s is exactly 30 frames.
    EXPECT_EQ(world.engine().time().frameCount, 30);
    EXPECT_NEAR(world.engine().time().time, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace qb
