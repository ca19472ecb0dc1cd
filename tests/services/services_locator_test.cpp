#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/services/null_services.h"
#include "platform/services/recording/recording_services.h"

namespace qb {
namespace {

// Every call the game may make, on whatever the locator hands out.
void CallEverything() {
    Services::GetHaptics().Initialize();
    Services::GetHaptics().Pop();
    Services::GetHaptics().Peek();
    Services::GetHaptics().Vibrate();
    Services::GetLinkOpener().Open("https://example.org");

    RewardedVideo& ads = Services::GetRewardedVideo();
    ads.Initialize("0123abcd", AdUnit::RewardedVideo);
    ads.SetHandlers({});
    ads.ValidateIntegration();
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("Extra_Coins");
    ads.OnApplicationPause(true);

    Analytics& analytics = Services::GetAnalytics();
    analytics.LogEvent("play_clicked");
    analytics.LogEvent("load_level", "level", 7);
    analytics.LogEvent("rush_game_over", {AnalyticsParameter::Integer("score", 1)});
    analytics.SetCurrentScreen("Home", "HomeScreen");
    EXPECT_FALSE(analytics.LoginEventName().empty());

    Services::GetCrashReporting().CheckAndFixDependencies([](DependencyStatus) { FAIL(); });
    Services::GetCrashReporting().CreateDefaultApp();
    Services::GetSecondaryAnalytics().Start({});

    AppEvents& appEvents = Services::GetAppEvents();
    EXPECT_FALSE(appEvents.IsInitialized());
    appEvents.Initialize({[] { FAIL(); }, [](bool) { FAIL(); }});
    appEvents.ActivateApp();

    Services::GetReview().RequestReviewFlow([](const ReviewRequestResult&) { FAIL(); });
    Services::GetReview().LaunchReviewFlow({}, [] { FAIL(); });

    Notifications& notifications = Services::GetNotifications();
    notifications.Initialize({NotificationChannel{}});
    EXPECT_FALSE(notifications.CreateNotification().has_value());
    notifications.SetReschedule(notifications.Schedule({}), false);
    notifications.CancelAll();

    GameServices& games = Services::GetGameServices();
    games.SetDebugLog(true);
    games.Initialize({});
    games.Activate();
    games.Authenticate(SignInInteractivity::CanPromptAlways, [](SignInStatus) { FAIL(); });
    EXPECT_EQ(games.PlayerDisplayName(), "");

    CloudServices& cloud = Services::GetCloudServices();
    cloud.SubscribeInitializeComplete([] { FAIL(); });
    cloud.Initialize({});
    cloud.SubmitScore("RushMode", 10);
    cloud.UnsubscribeInitializeComplete();
}

TEST(Services, NullDefaultsAcceptEveryCallAndNeverCallBack) {
    Services::ProvideNone();
    CallEverything();
    EXPECT_EQ(Services::Events().Pending(), 0u);
    Services::Events().Drain();
}

TEST(Services, ProvidedServiceIsUsedUntilWithdrawn) {
    Services::ProvideNone();
    {
        RecordingServices recorders;
        EXPECT_EQ(&Services::GetAnalytics(), &recorders.analytics);
        EXPECT_EQ(&Services::GetCloudServices(), &recorders.cloudServices);
        Services::GetHaptics().Pop();
        EXPECT_EQ(recorders.calls.Lines(), (std::vector<std::string>{"haptics.Pop"}));

        Services::Provide(static_cast<Haptics*>(nullptr));
        Services::GetHaptics().Pop();  // the null object now
        EXPECT_EQ(recorders.calls.Lines().size(), 1u);
    }
    // The recorders are gone: the game falls back to the null objects, not to dangling ones.
    EXPECT_NE(dynamic_cast<NullAnalytics*>(&Services::GetAnalytics()), nullptr);
    CallEverything();
}

TEST(Services, DestroyedRecordersLeaveNoEventsBehind) {
    Services::ProvideNone();
    {
        RecordingServices recorders;
        recorders.rewardedVideo.SetHandlers({.onRewarded = [](const std::string&) { FAIL(); }});
        recorders.rewardedVideo.RaiseRewarded("Extra_Coins");
        EXPECT_EQ(Services::Events().Pending(), 1u);
    }
    EXPECT_EQ(Services::Events().Pending(), 0u);
    EXPECT_EQ(Services::Events().Drain(), 0u);
}

}  // namespace
}  // namespace qb
