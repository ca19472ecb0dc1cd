// Screen fitting and the clouds.
#include <gtest/gtest.h>

#include "effects/camera_resolution.h"
#include "effects/canvas_scale_modifier.h"
#include "effects/clouds.h"
#include "platform/headless/headless_world.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_builders.h"

namespace qb {
namespace {

class SceneryTest : public ::testing::Test {
protected:
    SceneryTest() {
        world.engine().Provide<Screen>(&screen);
        world.engine().RegisterScene("Plain",
                                     [](Engine& engine) { CreateCamera(engine, Color::Black(), 5); });
        world.LoadScene("Plain");
    }
    // A world picture fitted when it is made.
    Object& Background(Vec2 size) {
        Object& object = world.engine().CreateObject("background");
        // A scale of 3 is neither the default nor a fitted result, so a test can tell a replaced
        // scale from an untouched one. It and the picture size must be set before CameraResolution
        // is added, as the fit happens then.
        object.localScale = Vec3{3, 3, 3};
        object.AddComponent<SpriteRenderer>().size = size;
        object.AddComponent<CameraResolution>();
        return object;
    }
    // Declared before the world, which is given a pointer to it: members are destroyed in reverse
    // order, so the screen outlives the world.
    Screen screen;
    HeadlessWorld world;
};

TEST_F(SceneryTest, ABackgroundIsStretchedToCoverTheView) {
    screen.size = {1080, 1920};
    // Camera size 5 gives a view 10 units high and 10 * 9 / 16 = 5.625 wide. A 10 x 20 picture
    // therefore needs 5.625 / 10 = 0.5625 across and 10 / 20 = 0.5 down. The two factors differ,
    // so the picture's proportions are not kept.
    const Vec3 scale = Background({10, 20}).localScale;
    EXPECT_FLOAT_EQ(scale.x, 0.5625f);
    EXPECT_FLOAT_EQ(scale.y, 0.5f);
    EXPECT_FLOAT_EQ(scale.z, 1);
    // The window letterboxes, so a wide one fits the same 9:16 view.
    screen.size = {1920, 1080};
    EXPECT_FLOAT_EQ(Background({10, 20}).localScale.x, 0.5625f);
}

TEST_F(SceneryTest, NothingToFitLeavesTheScaleAsItWas) {
    // Each pair has a zero width or height in the picture or the window, which would otherwise
    // lead to a division by zero or a scale of zero.
    for (auto [picture, window] : {std::pair{Vec2{0, 20}, Vec2{1080, 1920}},
                                   {Vec2{10, 0}, Vec2{1080, 1920}},
                                   {Vec2{10, 20}, Vec2{0, 0}},
                                   {Vec2{10, 20}, Vec2{1080, 0}}}) {
        screen.size = window;
        EXPECT_EQ(Background(picture).localScale, (Vec3{3, 3, 3}));
    }
    Object& plain = world.engine().CreateObject("no picture");
    plain.localScale = Vec3{2, 2, 2};
    plain.AddComponent<CameraResolution>();
    EXPECT_EQ(plain.localScale, (Vec3{2, 2, 2}));
}

TEST_F(SceneryTest, WideScreensScaleTheInterfaceByHeight) {
    struct Case {
        Vec2 screen;
        float match;
    };
    // Width / height decides. 1080 / 1440 = 0.75 counts as wide and sets the match to 1, while
    // 1000 / 1430, about 0.699, keeps the canvas's own 0.25. A height of zero has no ratio and
    // also leaves the match alone.
    for (const Case& c : {Case{{1080, 1920}, 0.25f}, Case{{1080, 1440}, 1}, Case{{1000, 1430}, 0.25f},
                          Case{{1920, 1080}, 1}, Case{{1080, 0}, 0.25f}}) {
        screen.size = c.screen;
        Object& root = CreateCanvas(world.engine(), "Canvas");
        root.GetComponent<Canvas>()->matchWidthOrHeight = 0.25f;
        root.AddComponent<CanvasScaleModifier>();
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(root.GetComponent<Canvas>()->matchWidthOrHeight, c.match)
            << c.screen.x << " x " << c.screen.y;
        world.engine().Destroy(root);
    }
}

TEST_F(SceneryTest, ADriftingCloudGoesPastTheLeftEdgeAndOnlyThen) {
    // One 1/60 s frame at speed 6 moves 0.1.
    for (auto [start, survives] : {std::pair{-5.16f, true}, {-5.18f, false}}) {
        Object& cloud = world.engine().CreateObject("cloud");
        cloud.localPosition.x = start;
        cloud.AddComponent<CloudMove>(6.0f);
        const Ref<Object> watched(&cloud);  // a destroyed cloud is freed at the frame's end
        world.StepFrames(1);
        EXPECT_EQ(watched.get() != nullptr, survives) << "from " << start;
        if (Object* left = watched.get())
            world.engine().Destroy(*left);
    }
}

TEST_F(SceneryTest, CloudsSpawnAtTheRightEdgeOnTheirSchedule) {
    Object& sky = world.engine().CreateObject("sky");
    SpawnPos& spawner = sky.AddComponent<SpawnPos>();
    auto cloud = [](Object& parent) -> Object& { return parent.CreateChild("cloud"); };
    spawner.Clouds = {cloud, cloud, cloud};
    spawner.SpawnTime = 1;
    spawner.SpawnDelay = 3;
    // The first cloud is due at 1 s and the next 3 s later, at 4 s. The checks fall at 0.9, 1.1
    // and 4.1 s, just around those times.
    world.StepSeconds(0.9f);
    EXPECT_EQ(sky.ChildCount(), 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(sky.ChildCount(), 1);
    world.StepSeconds(3);
    EXPECT_EQ(sky.ChildCount(), 2);
    // The place, size and choice of cloud are random, so many direct calls, outside the schedule,
    // test the ranges. Comparing a value with its floor shows that it is whole. spawnRange must
    // stay a valid index into the three clouds.
    for (int i = 0; i < 200; ++i) {
        const Object& made = *spawner.SpwanClouds();
        EXPECT_EQ(made.localPosition.x, 5);
        EXPECT_EQ(made.localPosition.y, std::floor(made.localPosition.y));
        EXPECT_GE(made.localPosition.y, 0);
        EXPECT_LE(made.localPosition.y, 4);
        EXPECT_EQ(made.localPosition.z, std::floor(made.localPosition.z));
        EXPECT_GE(made.localPosition.z, 700);
        EXPECT_LE(made.localPosition.z, 999);
        EXPECT_GE(made.localScale.x, 0.2f);
        EXPECT_LE(made.localScale.x, 0.75f);
        EXPECT_GE(spawner.spawnRange, 0);
        EXPECT_LT(spawner.spawnRange, 3);
    }
}

TEST_F(SceneryTest, AnEmptyCloudListSpawnsNothing) {
    Object& sky = world.engine().CreateObject("sky");
    SpawnPos& spawner = sky.AddComponent<SpawnPos>();
    spawner.SpawnDelay = 0.5f;
    world.StepSeconds(3);
    EXPECT_EQ(sky.ChildCount(), 0);
    // A direct call returns null when there is no cloud to make, so a caller must check before
    // using the result.
    EXPECT_EQ(spawner.SpwanClouds(), nullptr);
}

TEST_F(SceneryTest, AJitteringCloudEasesInOverTheFirstSecond) {
    Object& cloud = world.engine().CreateObject("cloud");
    cloud.localPosition = {1, 2, 800};
    cloud.AddComponent<RandomCloudMovement>().speed = 0.2f;
    world.StepSeconds(3);
    EXPECT_EQ(cloud.localPosition.y, 2) << "it moves in x and z only";
    EXPECT_NE(cloud.localPosition.x, 1);
    const Vec3 before = cloud.localPosition;
    world.StepFrames(1);
    // At speed 0.2 a single frame may shift the cloud by at most 0.1, half the speed, on each
    // axis.
    EXPECT_LE(std::fabs(cloud.localPosition.x - before.x), 0.1f + 1e-6f);
    EXPECT_LE(std::fabs(cloud.localPosition.z - before.z), 0.1f + 1e-6f);
}

}  // namespace
}  // namespace qb
