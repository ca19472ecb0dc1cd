// The desktop rewarded video in a headless world: loading and availability, the countdown,
// the reward at the end only, the early close, and the game's reward through it.
#include "platform/services/local/local_rewarded_video.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "progress/coin_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/shop_script.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

// Runs the desktop video through its cycle: initialize, load, become available, show an overlay
// with a five-second countdown, reward, close, load again. Its events are delivered in a later
// frame, and a listener writes each as a text line into a list that the tests compare and clear
// between steps. The fixture also makes it the engine's rewarded video, so game code reaches the
// same object the tests look at.
class LocalVideoTest : public ServicesTest {
protected:
    // The video is declared before the scoped registration that points to it, so it is built first
    // and destroyed last.
    LocalVideoTest() : video(world.engine(), Services::Events()), use(world.engine(), &video) {
        Listen(video, seen);
        world.engine().RegisterScene("Other", [](Engine& engine) { engine.CreateObject("Nothing"); });
    }

    // Initialized and loaded: its first video is available.
    void Ready() {
        LoadPlain();
        video.Initialize("1a2b3c4d", AdUnit::RewardedVideo);
        ASSERT_TRUE(world.StepUntil([this] { return video.IsRewardedVideoAvailable(); }, 200));
        // The video can be available before its event is delivered; one more frame brings the
        // event in, so that clearing the list removes it too.
        world.StepFrames(1);
        seen.clear();
    }

    // The texts in brackets make a failed comparison say whether the object or its text is
    // missing.
    std::string TextOf(const char* name) {
        Object* object = world.Find(name);
        if (object == nullptr)
            return "(missing)";
        const Text* text = object->GetComponentInChildren<Text>();
        return text != nullptr ? text->text : "(no text)";
    }
    bool Shown(const char* name) {
        Object* object = world.Find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    LocalRewardedVideo video;
    ScopedService<RewardedVideo> use;
    Lines seen;
};

TEST_F(LocalVideoTest, NothingToShowBeforeItIsInitializedOrLoaded) {
    LoadPlain();
    EXPECT_FALSE(video.IsRewardedVideoAvailable());
    // The failure arrives as an event in the next frame, not as a result of the call.
    video.ShowRewardedVideo("Extra_Coins");
    world.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"failed 509 No ads to show"}));
    EXPECT_FALSE(Shown("rewardedVideoOverlay"));

    seen.clear();
    video.Initialize("1a2b3c4d", AdUnit::RewardedVideo);
    // Loading takes more than this second but no more than the two stepped in all.
    world.StepSeconds(1.0f);
    EXPECT_FALSE(video.IsRewardedVideoAvailable());  // still loading
    // Asking too early fails as before but does not disturb the loading, which ends with the
    // available line.
    video.ShowRewardedVideo("Extra_Coins");
    world.StepSeconds(1.0f);
    EXPECT_TRUE(video.IsRewardedVideoAvailable());
    EXPECT_EQ(seen, (Lines{"failed 509 No ads to show", "available"}));
}

TEST_F(LocalVideoTest, AWatchedVideoCountsDownThenRewardsItsPlacement) {
    Ready();
    video.ShowRewardedVideo("Shop_Hundred_Coins");
    // Already false inside the same frame, before the event that says so is delivered.
    EXPECT_FALSE(video.IsRewardedVideoAvailable());
    world.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"opened", "unavailable", "started"}));
    EXPECT_TRUE(Shown("rewardedVideoOverlay"));
    EXPECT_EQ(TextOf("rewardedVideoCountdown"), "5");
    EXPECT_EQ(TextOf("rewardedVideoCloseButton"), "Skip");

    seen.clear();
    world.StepSeconds(2.0f);
    EXPECT_EQ(TextOf("rewardedVideoCountdown"), "3");
    // Together with the single frame and the two seconds above, this makes a little over 4.9 of
    // the 5 seconds; the 0.2 below crosses the end.
    world.StepSeconds(2.9f);
    EXPECT_EQ(seen, Lines{});  // not yet: a tenth of a second is left
    world.StepSeconds(0.2f);
    EXPECT_EQ(seen, (Lines{"ended", "rewarded Shop_Hundred_Coins"}));
    EXPECT_EQ(TextOf("rewardedVideoStatus"), "Reward earned!");
    EXPECT_EQ(TextOf("rewardedVideoCloseButton"), "Close");
    EXPECT_TRUE(Shown("rewardedVideoOverlay"));  // until the player closes it

    seen.clear();
    ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
    world.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"closed"}));
    EXPECT_FALSE(Shown("rewardedVideoOverlay"));

    // The next video loads for a moment, then is offered again.
    seen.clear();
    // The next video starts loading after the close, so there is a gap before it can be shown.
    EXPECT_FALSE(video.IsRewardedVideoAvailable());
    ASSERT_TRUE(world.StepUntil([this] { return video.IsRewardedVideoAvailable(); }, 200));
    world.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"available"}));
}

TEST_F(LocalVideoTest, ClosingEarlyEndsItWithoutAReward) {
    Ready();
    video.ShowRewardedVideo("Continue_Game_Over");
    world.StepSeconds(2.0f);
    ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
    // Long enough for the rest of the countdown and for the next load: a reward still pending
    // would appear between the closed and the available line.
    world.StepSeconds(10.0f);
    EXPECT_EQ(seen, (Lines{"opened", "unavailable", "started", "closed", "available"}));
    EXPECT_FALSE(Shown("rewardedVideoOverlay"));
}

TEST_F(LocalVideoTest, OneVideoAtATime) {
    Ready();
    video.ShowRewardedVideo("Extra_Coins");
    // The second request fails on its own and the first goes on. Its failure comes last because
    // events arrive in the order they were raised.
    video.ShowRewardedVideo("Daily_Reward");
    world.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"opened", "unavailable", "started", "failed 509 No ads to show"}));
}

TEST_F(LocalVideoTest, LearnMoreRaisesAClickOnItsPlacement) {
    Ready();
    video.ShowRewardedVideo("Extra_Coins");
    world.StepFrames(1);
    seen.clear();
    ASSERT_TRUE(world.Tap("rewardedVideoLearnMoreButton"));
    world.StepFrames(1);
    EXPECT_EQ(seen, (Lines{"clicked Extra_Coins"}));
    EXPECT_TRUE(video.IsShowing());
}

// The app's pause stops the countdown; the game's time scale does not touch it (the video
// runs on real time, as a video does when the game below is frozen).
TEST_F(LocalVideoTest, PauseStopsTheCountdownButTimeScaleDoesNot) {
    Ready();
    // Set before the video is shown, so all of its countdown runs while game time stands still.
    world.engine().time().timeScale = 0;
    video.ShowRewardedVideo("Extra_Coins");
    world.StepSeconds(2.0f);
    // Five seconds less the two stepped. The tolerance allows for the length of a frame.
    EXPECT_NEAR(video.SecondsLeft(), 3.0f, 0.05f);
    video.OnApplicationPause(true);
    // Far longer than the three seconds left, so a countdown that went on would have ended.
    world.StepSeconds(10.0f);
    EXPECT_NEAR(video.SecondsLeft(), 3.0f, 0.05f);
    video.OnApplicationPause(false);
    // Goes on from where it stopped: 3.1 seconds cover the remaining 3.
    world.StepSeconds(3.1f);
    EXPECT_EQ(seen.back(), "rewarded Extra_Coins");
}

// The overlay covers the scene's interface: a tap on the video never reaches the game's
// button below it, and a scene load while it plays keeps it on screen and working.
TEST_F(LocalVideoTest, TheOverlayCoversEveryScene) {
    Ready();
    int gameClicks = 0;
    Object* canvas = world.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // As large as the whole canvas, so a tap on it lands under the overlay.
    Object& under = CreateUiObject(*canvas, "gameButton", {0, 0}, {1080, 1920});
    AddRoundedPanel(under, Color::White(), 0);
    AddButton(under, [&gameClicks] { ++gameClicks; });

    video.ShowRewardedVideo("Extra_Coins");
    world.StepFrames(1);
    // The tap is made at the button's place and succeeds, but the overlay lies on top and takes
    // it.
    ASSERT_TRUE(world.Tap("gameButton"));
    EXPECT_EQ(gameClicks, 0);

    // The load removes the canvas and the button under it; the overlay does not belong to the
    // scene and stays.
    ASSERT_TRUE(world.LoadScene("Other"));
    EXPECT_TRUE(Shown("rewardedVideoOverlay"));
    world.StepSeconds(1.0f);
    ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
    world.StepFrames(1);
    EXPECT_FALSE(video.IsShowing());
    EXPECT_EQ(seen.back(), "closed");
}

TEST_F(LocalVideoTest, TheKeyIsNeverWrittenToTheLog) {
    LoadPlain();
    video.Initialize("1a2b3c4d", AdUnit::RewardedVideo);
    // Called as well so that whatever it logs is searched too.
    video.ValidateIntegration();
    world.StepSeconds(2.0f);
    // An empty log would let the loop below pass without checking anything.
    ASSERT_FALSE(world.log().Lines().empty());
    for (const LogLine& line : world.log().Lines())
        EXPECT_EQ(line.text.find("1a2b3c4d"), std::string::npos) << line.text;
}

// Uses its own world and a video on the heap, because the video has to be destroyed while the
// world goes on running.
TEST(LocalVideoLifetime, GoingAwayRemovesTheOverlayAndItsUndeliveredEvents) {
    HeadlessWorld world;
    Lines seen;
    auto video = std::make_unique<LocalRewardedVideo>(world.engine(), Services::Events());
    Listen(*video, seen);
    video->Initialize("", AdUnit::RewardedVideo);
    world.StepSeconds(2.0f);
    // The overlay is made inside this call, but the opened and started events are still waiting
    // for a frame.
    video->ShowRewardedVideo("Extra_Coins");
    ASSERT_NE(world.Find("RewardedVideoLayer"), nullptr);
    // Destroyed before that frame, so the waiting events are dropped with it; the two frames below
    // would have delivered them. The one line left dates from the loading.
    video.reset();
    world.StepFrames(2);
    EXPECT_EQ(world.Find("RewardedVideoLayer"), nullptr);
    EXPECT_EQ(seen, (Lines{"available"}));
}

// The game's side through the desktop video: the shop's coins come only with a video watched
// to its end.
class LocalVideoRewardTest : public LocalVideoTest {
protected:
    // Adds a scene with just the parts the payment needs. No test here initializes the video;
    // loading this scene does it.
    LocalVideoRewardTest() {
        world.engine().RegisterScene("Shop", [](Engine& engine) {
            CreateCanvas(engine, "Canvas");
            engine.CreateObject("Managers").AddComponent<CoinManager>();
            engine.CreateObject("Ads").AddComponent<AdsManager>();
            engine.CreateObject("shopPanel").AddComponent<ShopScript>();
        });
    }
    // Needs an available video on entry and waits for the next one before it returns, so calls can
    // follow each other directly. The close button works both during the countdown and after it.
    void Watch(float seconds) {
        world.engine().FindObjectOfType<ShopScript>()->WatchHundredCoinsAd();
        world.StepSeconds(seconds);
        ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
        ASSERT_TRUE(world.StepUntil([this] { return video.IsRewardedVideoAvailable(); }, 200));
    }
};

TEST_F(LocalVideoRewardTest, OnlyAWatchedVideoPays) {
    ASSERT_TRUE(world.LoadScene("Shop"));
    ASSERT_TRUE(world.StepUntil([this] { return video.IsRewardedVideoAvailable(); }, 200));
    const int before = Coins();
    // Closed with two of the five seconds left.
    Watch(3.0f);
    EXPECT_EQ(Coins(), before);
    // Half a second past the end, so the reward has arrived before the close.
    Watch(5.5f);
    // The shop adds 299 for a watched video; the early close added nothing to it.
    EXPECT_EQ(Coins(), before + 299);
    // The events of the whole test: two videos were shown, but the coins were collected once.
    EXPECT_EQ(world.services().analytics.TakeNewEventLines(),
              (Lines{"event shop_open", "event shop_coins_collected"}));
}

}  // namespace
}  // namespace qb::test
