/*
 * Checks how code finds its platform services through static getters that look in the current
 * engine. A service provided to that engine is returned until it is withdrawn or destroyed;
 * otherwise a null object answers, so callers always get something they can call.
 * RecordingServices installs a whole set of recorders for its own lifetime, while ScopedService
 * replaces one service and restores the previous one at the end.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/engine.h"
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
    // Without a real service no ad is ever on offer, even after Initialize, so callers that ask
    // first never reach a show.
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("Extra_Coins");
    ads.OnApplicationPause(true);

    Analytics& analytics = Services::GetAnalytics();
    analytics.LogEvent("play_clicked");
    analytics.LogEvent("load_level", "level", 7);
    analytics.LogEvent("rush_game_over", {AnalyticsParameter::Integer("score", 1)});
    analytics.SetCurrentScreen("Home", "HomeScreen");
    // Even the null service supplies a usable event name, since callers pass it straight to
    // LogEvent.
    EXPECT_FALSE(analytics.LoginEventName().empty());

    // The callbacks passed in this function fail the test if they run. FAIL returns from the
    // enclosing function, which works here because the lambdas return void.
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
    // Schedule still returns a value when nothing is scheduled, and that value can be handed on to
    // SetReschedule.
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
    Engine engine;
    CallEverything();
    // Nothing pending means the callbacks were dropped, not merely delayed to a later drain.
    EXPECT_EQ(Services::Events().Pending(), 0u);
    Services::Events().Drain();
}

TEST(Services, ProvidedServiceIsUsedUntilWithdrawn) {
    Engine engine;
    {
        RecordingServices recorders(engine);
        // Comparing addresses proves that the getter hands out the recorder itself and not a copy
        // or wrapper.
        EXPECT_EQ(&Services::GetAnalytics(), &recorders.analytics);
        EXPECT_EQ(&Services::GetCloudServices(), &recorders.cloudServices);
        Services::GetHaptics().Pop();
        EXPECT_EQ(recorders.calls.Lines(), (std::vector<std::string>{"haptics.Pop"}));

        // Providing null withdraws this one service; the count below stays at 1 because the second
        // Pop no longer reaches the recorder.
        engine.Provide<Haptics>(nullptr);
        Services::GetHaptics().Pop();  // the null object now
        EXPECT_EQ(recorders.calls.Lines().size(), 1u);
    }
    // The recorders are gone: the game falls back to the null objects, not to dangling ones.
    EXPECT_NE(dynamic_cast<NullAnalytics*>(&Services::GetAnalytics()), nullptr);
    // Goes through the getters once more now that the recorders are destroyed. No callback may run
    // here either.
    CallEverything();
}

TEST(Services, DestroyedRecordersLeaveNoEventsBehind) {
    Engine engine;
    {
        RecordingServices recorders(engine);
        recorders.rewardedVideo.SetHandlers({.onRewarded = [](const std::string&) { FAIL(); }});
        // Left undrained on purpose: the event is still waiting when the recorders are destroyed,
        // and their destruction has to take it out of the queue, which belongs to the engine and
        // lives on.
        recorders.rewardedVideo.RaiseRewarded("Extra_Coins");
        EXPECT_EQ(Services::Events().Pending(), 1u);
    }
    EXPECT_EQ(Services::Events().Pending(), 0u);
    EXPECT_EQ(Services::Events().Drain(), 0u);
}

// Services belong to an engine: a second engine sees none of the first one's, and each has
// its own queue.
TEST(Services, EachEngineHasItsOwnServices) {
    Engine first;
    RecordingServices recorders(first);
    {
        Engine second;  // now the current engine
        EXPECT_NE(dynamic_cast<NullAnalytics*>(&Services::GetAnalytics()), nullptr);
        // Passing an engine explicitly reaches its services even while another engine is current.
        EXPECT_EQ(&Services::Get<Analytics>(&first), &recorders.analytics);
        EXPECT_NE(&Services::EventsOf(first), &Services::EventsOf(second));
    }
    // With the second engine destroyed, the first is current again and its services are untouched.
    EXPECT_EQ(&Services::GetAnalytics(), &recorders.analytics);
}

// The scoped helper puts back exactly what it replaced, nested or not, and does nothing when
// its engine went first.
TEST(Services, AScopedServicePutsBackWhatWasThere) {
    Engine engine;
    RecordingServices recorders(engine);
    // A null object separate from the built-in one, so its address shows which of the two is
    // installed.
    NullHaptics quiet;
    {
        const ScopedService<Haptics> outer(engine, &quiet);
        EXPECT_EQ(&Services::GetHaptics(), &quiet);
        {
            // A scope may also install nothing. The getter then falls back to the built-in null
            // object, which is neither quiet nor the recorder.
            const ScopedService<Haptics> none(engine, nullptr);
            EXPECT_NE(&Services::GetHaptics(), &quiet);
            EXPECT_NE(&Services::GetHaptics(), &recorders.haptics);
        }
        EXPECT_EQ(&Services::GetHaptics(), &quiet);
    }
    EXPECT_EQ(&Services::GetHaptics(), &recorders.haptics);

    auto shortLived = std::make_unique<Engine>();
    // Held on the heap so that the scope can be destroyed after its engine, the reverse of the
    // usual nesting.
    auto outlives = std::make_unique<ScopedService<Haptics>>(*shortLived, &quiet);
    shortLived.reset();
    outlives.reset();  // its engine is gone: nothing to put back, nothing touched
    EXPECT_EQ(&Services::GetHaptics(), &recorders.haptics);
}

}  // namespace
}  // namespace qb
