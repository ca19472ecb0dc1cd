// Escape while a service's overlay (the rating prompt, a rewarded video) covers the game: the
// screens under it stay as they are; once it is gone, Escape works as usual.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "overlay_fixture.h"
#include "platform/core/engine.h"

namespace qb::test {
namespace {

using OverlayBackKeyTest = OverlayTest;

TEST_F(OverlayBackKeyTest, EscapeLeavesTheHomePanelsUnderTheRatingPromptAlone) {
    Load("HomeScreen");
    ASSERT_TRUE(world.Tap("menuButton"));
    ShowPrompt();
    world.ReleaseKeys({Key::Escape});
    EXPECT_TRUE(Shown("menuPanel"));
    EXPECT_FALSE(Shown("quitPanel"));
    ASSERT_TRUE(world.Tap("reviewLaterButton"));
    world.StepFrames(1);
    world.ReleaseKeys({Key::Escape});
    EXPECT_FALSE(Shown("menuPanel")) << "with the prompt gone Escape closes the menu";
}

TEST_F(OverlayBackKeyTest, EscapeDuringAVideoInTheGameNeitherPausesNorLeaves) {
    Load("Game");
    ShowVideo();
    world.ReleaseKeys({Key::Escape});
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), "Game");
    CloseVideo();
    world.ReleaseKeys({Key::Escape});
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
}

}  // namespace
}  // namespace qb::test
