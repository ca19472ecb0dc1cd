#include "platform/services/recording/recording_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace qb {
namespace {

using Lines = std::vector<std::string>;

// Recorders on a private queue, so each test drains exactly what it raised.
class RecordersTest : public ::testing::Test {
protected:
    // Must stay declared before services, which is constructed from it. Members are destroyed in
    // reverse order, so the recorders go while their queue still exists.
    ServiceEventQueue queue;
    RecordingServices services{queue};
};

// Handlers that write each rewarded-video event as a line.
RewardedVideoHandlers Journal(Lines& seen) {
    // The lambdas hold a reference to the caller's list, so that list must live as long as events
    // can still be delivered to these handlers.
    RewardedVideoHandlers handlers;
    handlers.onOpened = [&seen] { seen.push_back("opened"); };
    handlers.onClicked = [&seen](const std::string& placement) { seen.push_back("clicked " + placement); };
    handlers.onClosed = [&seen] { seen.push_back("closed"); };
    handlers.onAvailabilityChanged = [&seen](bool available) {
        seen.push_back(std::string("available ") + (available ? "yes" : "no"));
    };
    handlers.onStarted = [&seen] { seen.push_back("started"); };
    handlers.onEnded = [&seen] { seen.push_back("ended"); };
    handlers.onRewarded = [&seen](const std::string& placement) { seen.push_back("rewarded " + placement); };
    handlers.onShowFailed = [&seen](const AdError& error) {
        seen.push_back("failed " + std::to_string(error.code) + " " + error.description);
    };
    return handlers;
}

TEST_F(RecordersTest, RewardedVideoRecordsTheStartUpAndRequestInOrder) {
    // The game-side calls go through the interface; scripting goes through the recorder.
    // SetAvailable is such a script step and leaves no line in the log, as the expected list below
    // shows.
    RewardedVideo& ads = services.rewardedVideo;
    ads.Initialize("1a2b3c4d", AdUnit::RewardedVideo);
    Lines seen;
    ads.SetHandlers(Journal(seen));
    ads.ValidateIntegration();
    services.rewardedVideo.SetAvailable(true);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo("Extra_Coins");
    ads.OnApplicationPause(true);

    // A query is logged together with the answer it gave, so the log also shows what the caller
    // acted on.
    EXPECT_EQ(
        services.calls.Lines(),
        (Lines{"rewardedVideo.Initialize appKey=1a2b3c4d unit=RewardedVideo",
               "rewardedVideo.SetHandlers opened clicked closed availabilityChanged started ended rewarded "
               "showFailed",
               "rewardedVideo.ValidateIntegration", "rewardedVideo.IsRewardedVideoAvailable -> true",
               "rewardedVideo.ShowRewardedVideo Extra_Coins",
               "rewardedVideo.OnApplicationPause paused=true"}));
}

TEST_F(RecordersTest, RewardedVideoShowRaisesTheScriptedEventsOnDrain) {
    // One row per scripted outcome, with the complete event sequence that a single show must
    // produce.
    struct Case {
        RecordingRewardedVideo::ShowOutcome outcome;
        bool available;
        Lines events;
    };
    using Outcome = RecordingRewardedVideo::ShowOutcome;
    // The reward comes after ended and before closed. CloseEarly leaves out both ended and
    // rewarded, and Manual raises nothing by itself. The last row scripts Complete with no ad
    // available: availability is decided first, so the show fails with 509. The 520 row shows the
    // error reported when no SetShowError call was made.
    const Case cases[] = {
        {Outcome::Complete, true, {"opened", "started", "ended", "rewarded Daily_Reward", "closed"}},
        {Outcome::CloseEarly, true, {"opened", "started", "closed"}},
        {Outcome::Fail, true, {"failed 520 Show failed"}},
        {Outcome::Manual, true, {}},
        {Outcome::Complete, false, {"failed 509 No ads to show"}},
    };
    for (const Case& c : cases) {
        // Each pass has its own list and installs new handlers before any event is raised, so the
        // handlers left from the previous pass, whose list is gone, are never called.
        Lines seen;
        services.rewardedVideo.SetHandlers(Journal(seen));
        // Changing availability this way raises no event: no row expects an "available" line,
        // although the handlers are already registered.
        services.rewardedVideo.SetAvailable(c.available);
        services.rewardedVideo.SetShowOutcome(c.outcome);
        services.rewardedVideo.ShowRewardedVideo("Daily_Reward");
        EXPECT_TRUE(seen.empty()) << "events must wait for the drain";
        queue.Drain();
        EXPECT_EQ(seen, c.events) << "outcome " << static_cast<int>(c.outcome) << " available "
                                  << c.available;
    }
}

TEST_F(RecordersTest, RaisedEventsReachTheHandlersRegisteredAtDelivery) {
    Lines early;
    Lines late;
    services.rewardedVideo.SetHandlers(Journal(early));
    services.rewardedVideo.RaiseAvailabilityChanged(true);
    services.rewardedVideo.RaiseClicked("Extra_Coins");
    services.rewardedVideo.RaiseShowFailed({7, "timeout"});
    // Three events are already waiting when the handlers change. The recorder looks up the
    // handlers when it delivers, not when the event is raised, so all three go to the new set.
    services.rewardedVideo.SetHandlers(Journal(late));
    queue.Drain();

    EXPECT_TRUE(early.empty());
    EXPECT_EQ(late, (Lines{"available yes", "clicked Extra_Coins", "failed 7 timeout"}));
    // Raising the availability event also changes what the query answers; this test never calls
    // SetAvailable.
    EXPECT_TRUE(services.rewardedVideo.IsRewardedVideoAvailable());
}

TEST_F(RecordersTest, HandlerMayReplaceTheHandlersWhileItRuns) {
    Lines seen;
    RewardedVideoHandlers handlers;
    handlers.onRewarded = [&](const std::string& placement) {
        services.rewardedVideo.SetHandlers({});  // destroys the running handler's original
        // This still uses the lambda's captures and its argument after the registered function has
        // been destroyed, so delivery has to run a copy that outlives the replacement.
        seen.push_back(placement);
    };
    services.rewardedVideo.SetHandlers(std::move(handlers));
    services.rewardedVideo.RaiseRewarded("Shop_Hundred_Coins");
    // By the time this one is delivered the first has cleared the handlers. An event without a
    // handler is dropped quietly, so the placement is seen once.
    services.rewardedVideo.RaiseRewarded("Shop_Hundred_Coins");
    queue.Drain();
    EXPECT_EQ(seen, (Lines{"Shop_Hundred_Coins"}));
}

TEST_F(RecordersTest, AnalyticsKeepsEveryFormWithItsParametersInOrder) {
    Analytics& analytics = services.analytics;
    // The login event's name comes from the service instead of being fixed by the caller. The
    // query writes a log line of its own, before the event's.
    analytics.LogEvent(analytics.LoginEventName());
    analytics.LogEvent("load_level", "level", 7);
    analytics.LogEvent("level_7");
    analytics.LogEvent(
        "level_complete",
        {AnalyticsParameter::Integer("level", 7), AnalyticsParameter::Double("time_left", 12.5f),
         AnalyticsParameter::Integer("coins_left", 120), AnalyticsParameter::Integer("stars", 3)});
    // Text containing spaces is quoted in the log and other text is not, which keeps the arguments
    // apart: below, "Home Screen" gets quotes and HomeScreen does not.
    analytics.LogEvent("rewaded_video_show_failed: 509 : No ads to show");
    analytics.SetCurrentScreen("Home Screen", "HomeScreen");

    EXPECT_EQ(services.calls.Lines(),
              (Lines{"analytics.LoginEventName -> login", "analytics.LogEvent login",
                     "analytics.LogEvent load_level level=7", "analytics.LogEvent level_7",
                     "analytics.LogEvent level_complete level=7 time_left=12.5 coins_left=120 stars=3",
                     "analytics.LogEvent \"rewaded_video_show_failed: 509 : No ads to show\"",
                     "analytics.SetCurrentScreen \"Home Screen\" HomeScreen"}));

    const std::vector<AnalyticsEvent>& events = services.analytics.Events();
    // Seven calls were logged but five are events: the login name query and the screen view are
    // not stored here. Index 1 is therefore load_level, 2 is level_7 and 3 is level_complete.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].form, AnalyticsEvent::Form::OneInt32);
    EXPECT_EQ(events[2].form, AnalyticsEvent::Form::NameOnly);
    ASSERT_EQ(events[3].form, AnalyticsEvent::Form::Parameters);
    EXPECT_EQ(events[3].parameters[1].type, AnalyticsParameter::Type::Double);
    // 12.5 has an exact binary form, so widening the float to double loses nothing and an exact
    // comparison holds.
    EXPECT_EQ(events[3].parameters[1].real, 12.5);
}

TEST_F(RecordersTest, AnalyticsTakeNewEventLinesGivesOnlyWhatCameSinceTheLastCall) {
    services.analytics.SetLoginEventName("sign_in");
    services.analytics.LogEvent(services.analytics.LoginEventName());
    services.analytics.LogEvent("game_open_count_5");
    EXPECT_EQ(services.analytics.TakeNewEventLines(), (Lines{"event sign_in", "event game_open_count_5"}));
    // Taking lines moves a reading position forward, so a second call with no event in between
    // gives an empty list.
    EXPECT_EQ(services.analytics.TakeNewEventLines(), Lines{});

    // A parameter with value zero is still written out, as reward_coins=0.
    services.analytics.LogEvent("daily_reward_doubled", {AnalyticsParameter::Integer("reward_coins", 0),
                                                         AnalyticsParameter::Integer("coins_left", 40)});
    services.analytics.SetCurrentScreen("Game", "Game");  // a screen view is not an event
    EXPECT_EQ(services.analytics.TakeNewEventLines(),
              (Lines{"event daily_reward_doubled reward_coins=0 coins_left=40"}));
    // Taking lines removes nothing: the full list still holds two events from the first take and
    // one from the second.
    EXPECT_EQ(services.analytics.EventLines().size(), 3u);
}

TEST_F(RecordersTest, DependencyCheckCompletesWithTheScriptedStatusOnDrain) {
    for (const DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
        // The status is scripted before the check is started. Each pass drains before it ends,
        // because the callback refers to that pass's local list.
        services.crashReporting.SetDependencyStatus(status);
        std::vector<DependencyStatus> completed;
        services.crashReporting.CheckAndFixDependencies([&](DependencyStatus s) { completed.push_back(s); });
        EXPECT_TRUE(completed.empty());
        queue.Drain();
        EXPECT_EQ(completed, std::vector<DependencyStatus>{status});
    }
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavailableMissing), "UnavailableMissing");
}

TEST_F(RecordersTest, AppEventsInitializeSucceedsOrFailsAsScripted) {
    for (const bool succeeds : {true, false}) {
        // A separate recorder for each pass keeps the initialized state of the succeeding pass out
        // of the failing one. It still posts to the fixture's queue, so the same drain delivers
        // its events.
        RecordingAppEvents appEvents(queue, services.calls);
        appEvents.SetInitializeSucceeds(succeeds);
        std::vector<bool> initializedAtCompletion;
        std::vector<bool> shown;
        // The completion callback runs on failure too, so it does not mean success by itself; it
        // has to ask IsInitialized, which already holds the final answer at that moment.
        appEvents.Initialize({[&] { initializedAtCompletion.push_back(appEvents.IsInitialized()); },
                              [&](bool isShown) { shown.push_back(isShown); }});
        EXPECT_FALSE(appEvents.IsInitialized());
        appEvents.RaiseGameVisibility(false);
        appEvents.RaiseGameVisibility(true);
        queue.Drain();
        EXPECT_EQ(initializedAtCompletion, std::vector<bool>{succeeds});
        // Visibility changes arrive in the order raised, and they arrive even when initialization
        // failed.
        EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    }
}

TEST_F(RecordersTest, ReviewRequestThenLaunch) {
    std::vector<ReviewRequestResult> results;
    int launchesCompleted = 0;
    const auto request = [&] {
        // The launch depends on the info object from a successful request, so it is started inside
        // the request's completion and skipped for a nonzero error code.
        services.review.RequestReviewFlow([&](const ReviewRequestResult& result) {
            results.push_back(result);
            if (result.errorCode == 0) {
                services.review.LaunchReviewFlow(result.info, [&] { ++launchesCompleted; });
            }
        });
    };

    request();
    queue.Drain();  // the request completes; the launch is posted
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].info.IsValid());
    // The launch was made during the drain, and a message posted during a drain waits for the next
    // one, so its completion has not run yet.
    EXPECT_EQ(launchesCompleted, 0);
    queue.Drain();
    EXPECT_EQ(launchesCompleted, 1);

    services.review.SetRequestErrorCode(3);
    request();
    queue.Drain();
    // A launch completion would need this second drain to appear, so draining twice shows that the
    // failed request led to no launch.
    queue.Drain();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].errorCode, 3);
    EXPECT_FALSE(results[1].info.IsValid());
    EXPECT_EQ(services.review.Launched(), 1);
    // Both requests are logged alike; the error code reaches the caller only through the result.
    // The single launch line belongs to the first request.
    EXPECT_EQ(
        services.calls.LinesOf("review"),
        (Lines{"review.RequestReviewFlow", "review.LaunchReviewFlow info=1", "review.RequestReviewFlow"}));
}

TEST_F(RecordersTest, NotificationsRecordChannelsAndKeepTheSchedule) {
    Notifications& notifications = services.notifications;
    // Only three fields are set. The remaining values in the expected Initialize line, from
    // showsBadge to privacy, are the defaults of the channel type.
    NotificationChannel alerts;
    alerts.id = "default_channel";
    alerts.name = "Game Alerts";
    alerts.description = "Game notifications";
    notifications.Initialize({alerts});
    notifications.CancelAll();

    std::optional<Notification> note = notifications.CreateNotification();
    ASSERT_TRUE(note.has_value());
    note->title = "Monsters miss you!";
    note->body = "Come back and enjoy 100 coins for free!";
    note->subtitle = note->title;
    note->group = "default_channel";
    // 86400 * 3 = 259200 seconds is three days after the epoch, which the log writes in UTC as
    // 1970-01-04T00:00:00Z.
    note->deliveryTime = std::chrono::system_clock::from_time_t(86400 * 3);
    note->smallIcon = "app_icon_small";
    note->largeIcon = "app_icon_large";
    // Schedule runs first because its returned id is the argument, so its log line comes before
    // the SetReschedule line, which then names id 1.
    notifications.SetReschedule(notifications.Schedule(*note), false);
    note->badgeNumber = 2;
    notifications.Schedule(*note);

    const Lines lines = services.calls.Lines();
    // Initialize, CancelAll, CreateNotification, Schedule, SetReschedule and the second Schedule
    // make six lines.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0],
              "notifications.Initialize channel=default_channel name=\"Game Alerts\" description=\"Game "
              "notifications\" "
              "showsBadge=true lights=false vibrates=true highPriority=false style=Popup privacy=Public");
    EXPECT_EQ(lines[1], "notifications.CancelAll");
    EXPECT_EQ(lines[2], "notifications.CreateNotification -> blank");
    EXPECT_EQ(lines[3],
              "notifications.Schedule title=\"Monsters miss you!\" body=\"Come back and enjoy 100 coins for "
              "free!\" "
              "subtitle=\"Monsters miss you!\" group=default_channel delivery=1970-01-04T00:00:00Z "
              "smallIcon=app_icon_small largeIcon=app_icon_large -> 1");
    EXPECT_EQ(lines[4], "notifications.SetReschedule id=1 reschedule=false");
    // The first 2 is the badge number and the second is the id of the new notification. The
    // earlier Schedule line has no badge field because none had been set.
    EXPECT_NE(lines[5].find(" badge=2 -> 2"), std::string::npos) << lines[5];
    EXPECT_EQ(services.notifications.Scheduled().size(), 2u);

    notifications.CancelAll();
    EXPECT_TRUE(services.notifications.Scheduled().empty());
    // With creation switched off the caller gets an empty optional, the case the game has to
    // handle before filling in a notification.
    services.notifications.SetCanCreate(false);
    EXPECT_FALSE(notifications.CreateNotification().has_value());
}

TEST_F(RecordersTest, SignInSucceedsOrFailsAsScripted) {
    GameServices& games = services.gameServices;
    services.gameServices.SetPlayerName("Ada");
    std::vector<SignInStatus> statuses;
    const auto done = [&](SignInStatus status) { statuses.push_back(status); };

    services.gameServices.SetSignInStatus(SignInStatus::Canceled);
    games.Authenticate(SignInInteractivity::CanPromptAlways, done);
    queue.Drain();
    // The name was scripted before the attempt, but a canceled sign-in leaves the player's name
    // empty.
    EXPECT_EQ(games.PlayerDisplayName(), "");

    services.gameServices.SetSignInStatus(SignInStatus::Success);
    games.Authenticate(SignInInteractivity::CanPromptAlways, done);
    // The signed-in state changes when the completion is delivered, not when Authenticate is
    // called.
    EXPECT_FALSE(services.gameServices.SignedIn());
    queue.Drain();
    EXPECT_EQ(games.PlayerDisplayName(), "Ada");
    EXPECT_EQ(statuses, (std::vector<SignInStatus>{SignInStatus::Canceled, SignInStatus::Success}));
    EXPECT_STREQ(SignInStatusName(SignInStatus::Canceled), "Canceled");
    EXPECT_TRUE(services.calls.Contains("gameServices.Authenticate CanPromptAlways"));
}

TEST_F(RecordersTest, CloudInitializeCompleteReachesTheSubscriberOfThatMoment) {
    CloudServices& cloud = services.cloudServices;
    int completed = 0;
    cloud.SubscribeInitializeComplete([&] {
        ++completed;
        // The callback removes its own subscription while running, so it does its counting first
        // and touches none of its captures afterwards.
        cloud.UnsubscribeInitializeComplete();
    });
    cloud.Initialize({});
    cloud.Initialize({});  // the second completion finds nobody subscribed
    queue.Drain();
    EXPECT_EQ(completed, 1);

    cloud.SubmitScore("RushMode", 240);
    // The unsubscribe line follows both Initialize lines because it is written during the drain,
    // after the two calls were made.
    EXPECT_EQ(
        services.calls.LinesOf("cloudServices"),
        (Lines{"cloudServices.SubscribeInitializeComplete",
               "cloudServices.Initialize cloudSave=false autoSignIn=true autoCloudLoad=true",
               "cloudServices.Initialize cloudSave=false autoSignIn=true autoCloudLoad=true",
               "cloudServices.UnsubscribeInitializeComplete", "cloudServices.SubmitScore RushMode 240"}));
    ASSERT_EQ(services.cloudServices.Scores().size(), 1u);
    EXPECT_EQ(services.cloudServices.Scores()[0].score, 240);
}

TEST_F(RecordersTest, CallLogKeepsTheOrderAcrossServices) {
    services.analytics.LogEvent("android_review_requested");
    // A null callback is accepted; the request is logged as usual.
    services.review.RequestReviewFlow(nullptr);
    services.haptics.Peek();
    services.linkOpener.Open("mailto:help@example.org?subject=%5BQUIBBLOX%5D%20FeedBack&body=");
    services.secondaryAnalytics.Start({"ABCDEFGHIJ0123456789"});

    // One log serves the whole set of services, so calls to five different ones come back as a
    // single list in call order. Only the key was given to Start; the other fields shown are
    // defaults.
    EXPECT_EQ(
        services.calls.TakeNewLines(),
        (Lines{"analytics.LogEvent android_review_requested", "review.RequestReviewFlow", "haptics.Peek",
               "linkOpener.Open mailto:help@example.org?subject=%5BQUIBBLOX%5D%20FeedBack&body=",
               "secondaryAnalytics.Start apiKey=ABCDEFGHIJ0123456789 crashReporting=true logging=true "
               "logLevel=Verbose"}));
    services.haptics.Pop();
    EXPECT_EQ(services.calls.TakeNewLines(), Lines{"haptics.Pop"});
    // Counting looks at the whole log, including lines already taken, and matches service and
    // method: the Peek call is not included.
    EXPECT_EQ(services.calls.Count("haptics", "Pop"), 1u);
    queue.Drain();  // a completion without a callback is harmless
}

}  // namespace
}  // namespace qb
