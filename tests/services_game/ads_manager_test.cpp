// AdsManager and ShopScript against the recording rewarded-video service: the start-up, the
// request pattern, which events grant what, and the analytics they log.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/services/local/service_settings.h"
#include "progress/coin_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/shop_script.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

// Gives each test a world whose Shop scene holds a coin manager, the ads manager and a closed shop
// panel. Nothing is built until a test loads the scene.
class AdsManagerTest : public ServicesTest {
protected:
    AdsManagerTest() {
        // Provided before any scene is loaded, because the ads manager takes the app key from
        // these settings when it starts.
        world.engine().Provide<ServiceSettings>(&settings);
        // Runs again on every load of the scene, so shop then points to the component of the
        // newest panel.
        world.engine().RegisterScene("Shop", [this](Engine& engine) {
            engine.CreateObject("Managers").AddComponent<CoinManager>();
            engine.CreateObject("Ads").AddComponent<AdsManager>();
            Object& panel = engine.CreateObject("shopPanel");
            // Switched off before the script is added, so the shop counts as closed until a test
            // activates the panel.
            panel.SetActive(false);
            shop = &panel.AddComponent<ShopScript>();
        });
    }

    // The shop scene with the ads manager started, its start-up calls and events read.
    void StartShop() {
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(world.LoadScene("Shop"));
        ASSERT_NE(AdsManager::instance(), nullptr);
        // Reading consumes: these three calls discard what the start-up produced, so a later
        // comparison sees only what the test itself caused.
        NewCalls();
        NewEvents();
        NewLog();
    }

    // Returns the recorder and not the plain interface, so tests can script outcomes and raise
    // events.
    RecordingRewardedVideo& video() { return world.services().rewardedVideo; }

    ServiceSettings settings{"1a2b3c4d", "https://store.example/quibblox"};
    // Null until the scene has been built; the panel owns the component.
    ShopScript* shop = nullptr;
};

TEST_F(AdsManagerTest, StartsTheServiceOnceWithTheKeyFromTheSettings) {
    ASSERT_TRUE(world.LoadScene("Shop"));
    EXPECT_EQ(NewCalls(),
              (Lines{"rewardedVideo.Initialize appKey=1a2b3c4d unit=RewardedVideo",
                     "rewardedVideo.SetHandlers opened clicked closed availabilityChanged started "
                     "ended rewarded showFailed",
                     "rewardedVideo.ValidateIntegration"}));
    AdsManager* first = AdsManager::instance();

    // A later load of a scene that holds one: the copy removes itself and starts nothing.
    ASSERT_TRUE(world.LoadScene("Shop"));
    EXPECT_EQ(AdsManager::instance(), first);
    EXPECT_EQ(world.engine().FindObjectsOfType<AdsManager>().size(), 1u);
    // Counts over the whole run, so one Initialize covers both scene loads.
    EXPECT_EQ(world.services().calls.Count("rewardedVideo", "Initialize"), 1u);
    // The key is passed to the service but must not appear in any log line.
    for (const LogLine& line : world.log().Lines())
        EXPECT_EQ(line.text.find("1a2b3c4d"), std::string::npos) << line.text;
}

// Each of the three request operations this library offers asks first and shows only when a
// video is there; a request alone grants nothing.
TEST_F(AdsManagerTest, RequestsAskFirstAndShowOnlyWhatIsAvailable) {
    StartShop();
    // Pairs each way of asking for a video with the placement name it must send.
    struct Case {
        const char* placement;
        std::function<void()> request;
    };
    const Case cases[] = {
        {"Daily_Reward", [] { AdsManager::instance()->ShowDoubleDailyRewardAd(); }},
        {"Shop_Hundred_Coins", [this] { shop->WatchHundredCoinsAd(); }},
        {"Extra_Coins", [] { AdsManager::RequestRewardedVideo("Extra_Coins"); }},
    };
    // Manual raises no events, so a change in coins could come only from the request itself.
    video().SetShowOutcome(RecordingRewardedVideo::ShowOutcome::Manual);
    const int coinsBefore = Coins();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        video().SetAvailable(false);
        c.request();
        world.StepFrames(2);
        // With no video available the question is the only call: no show follows it.
        EXPECT_EQ(NewCalls(), (Lines{"rewardedVideo.IsRewardedVideoAvailable -> false"}));

        video().SetAvailable(true);
        c.request();
        world.StepFrames(2);
        EXPECT_EQ(NewCalls(), (Lines{"rewardedVideo.IsRewardedVideoAvailable -> true",
                                     std::string("rewardedVideo.ShowRewardedVideo ") + c.placement}));
        EXPECT_EQ(NewEvents(), Lines{});
    }
    EXPECT_EQ(Coins(), coinsBefore);
}

// The shop's offer from button to balance: only a finished video pays, exactly 299.
TEST_F(AdsManagerTest, ShopCoinsComeOnlyWithTheRewardedEvent) {
    StartShop();
    video().SetAvailable(true);
    const int before = Coins();

    // This outcome opens, starts and closes the video without a reward, so closing alone must
    // neither pay nor log.
    video().SetShowOutcome(RecordingRewardedVideo::ShowOutcome::CloseEarly);
    shop->WatchHundredCoinsAd();
    // Events are delivered while frames run, not inside the request, so the balance is read only
    // after stepping.
    world.StepFrames(2);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(NewEvents(), Lines{});

    video().SetShowOutcome(RecordingRewardedVideo::ShowOutcome::Fail);
    video().SetShowError({520, "No internet connection"});
    shop->WatchHundredCoinsAd();
    world.StepFrames(2);
    EXPECT_EQ(Coins(), before);
    // Code and description become part of the event's name, joined with " : ", instead of being
    // sent as parameters.
    EXPECT_EQ(NewEvents(), (Lines{"event rewaded_video_show_failed: 520 : No internet connection"}));

    video().SetShowOutcome(RecordingRewardedVideo::ShowOutcome::Complete);
    shop->WatchHundredCoinsAd();
    world.StepFrames(2);
    EXPECT_EQ(Coins(), before + 299);
    // The new balance is already in the preference store, with no separate save step in the test.
    // A balance of 100, for example, would be stored as 399.
    EXPECT_EQ(world.prefs().GetInt("remaining_coins"), before + 299);
    EXPECT_EQ(NewEvents(), (Lines{"event shop_coins_collected"}));
}

// Rewards by placement name in a scene without boards: the shop's coins are granted; every
// other known placement finds no receiver, grants nothing, logs no event and writes one
// line; a name that is not a placement (the comparison is case-sensitive) does nothing.
TEST_F(AdsManagerTest, RewardsGoByPlacementNameToTheirReceiver) {
    StartShop();
    struct Case {
        const char* placement;
        int coins;
        Lines events;
        bool logsALine;
    };
    const Case cases[] = {
        {"Shop_Hundred_Coins", 299, {"event shop_coins_collected"}, false},
        {"Daily_Reward", 0, {}, true},
        {"Double_Score_Rush_mode", 0, {}, true},
        {"Extra_Coins", 0, {}, true},
        {"Continue_Game_Over", 0, {}, true},
        {"shop_hundred_coins", 0, {}, false},
        {"", 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        const int before = Coins();
        // The reward is raised directly, without a request or a show, so the outcome depends on
        // the placement name alone.
        video().RaiseRewarded(c.placement);
        world.StepFrames(1);
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_EQ(NewEvents(), c.events);
        // Kept in a local because reading the new lines consumes them; a second read would come
        // back empty.
        const Lines log = NewLog();
        if (c.logsALine) {
            ASSERT_EQ(log.size(), 1u);
            // The line has to name the placement, so that a lost reward can be traced.
            EXPECT_NE(log[0].find(c.placement), std::string::npos) << log[0];
            EXPECT_NE(log[0].find("nothing granted"), std::string::npos) << log[0];
        } else {
            EXPECT_EQ(log, Lines{});
        }
    }
}

TEST_F(AdsManagerTest, RepeatedShopRewardsEachPay) {
    StartShop();
    const int before = Coins();
    video().RaiseRewarded("Shop_Hundred_Coins");
    video().RaiseRewarded("Shop_Hundred_Coins");
    world.StepFrames(1);
    // Two rewards delivered in the same frame are not merged: 2 * 299 = 598 coins, with one event
    // for each.
    EXPECT_EQ(Coins(), before + 2 * 299);
    EXPECT_EQ(NewEvents(), (Lines{"event shop_coins_collected", "event shop_coins_collected"}));
}

TEST_F(AdsManagerTest, ClicksAndFailuresAreAnalyticsOnly) {
    StartShop();
    const int before = Coins();
    video().RaiseClicked("Extra_Coins");
    video().RaiseShowFailed({509, "No ads to show"});
    video().RaiseOpened();
    video().RaiseStarted();
    video().RaiseEnded();
    video().RaiseClosed();
    video().RaiseAvailabilityChanged(true);
    video().RaiseAvailabilityChanged(false);
    world.StepFrames(1);
    // Eight events were raised and two are logged. The click puts the placement after a colon in
    // the event name; opening, starting, ending, closing and availability changes leave no
    // analytics.
    EXPECT_EQ(NewEvents(), (Lines{"event rewarded_clicked:Extra_Coins",
                                  "event rewaded_video_show_failed: 509 : No ads to show"}));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(NewLog(), Lines{});
}

TEST_F(AdsManagerTest, ThePauseOfTheAppReachesTheService) {
    StartShop();
    world.engine().SetApplicationPaused(true);
    world.engine().SetApplicationPaused(false);
    // No frame is stepped before this check, so the pause has to be passed on during
    // SetApplicationPaused itself.
    EXPECT_EQ(NewCalls(), (Lines{"rewardedVideo.OnApplicationPause paused=true",
                                 "rewardedVideo.OnApplicationPause paused=false"}));
}

TEST_F(AdsManagerTest, TheShopLogsEachTimeItOpens) {
    StartShop();
    Object& panel = shop->object();
    for (int opening = 0; opening < 3; ++opening) {
        // Activating the panel is what counts as opening. Closing it logs nothing, so three rounds
        // give three events.
        panel.SetActive(true);
        world.StepFrames(1);
        panel.SetActive(false);
        world.StepFrames(1);
    }
    EXPECT_EQ(NewEvents(), (Lines{"event shop_open", "event shop_open", "event shop_open"}));
}

TEST_F(AdsManagerTest, EventsAfterTheRunEndedReachNoOne) {
    StartShop();
    video().RaiseRewarded("Shop_Hundred_Coins");
    // The reward is still waiting when its receiver is destroyed. Had it been delivered in the
    // next frame, shop_coins_collected would appear among the events.
    world.engine().Destroy(AdsManager::instance()->object());
    world.StepFrames(1);
    EXPECT_EQ(NewEvents(), Lines{});
}

}  // namespace
}  // namespace qb::test
