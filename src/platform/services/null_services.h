/*
 * Supplies inert implementations of the service interfaces and maps each interface to its
 * implementation at compile time. The classes hold no state, so calls may come in any order and an
 * earlier call never changes a later answer. Callbacks passed in are destroyed without being run,
 * so code that continues only from a completion stops at that point. The NullService
 * specializations at the end must be kept in step with the classes above them.
 */
#pragma once
// Null objects for every outside service (the null service of the service locator pattern).
//
// Each accepts every call and does nothing: no pulse, no event, no completion callback ever
// runs, queries answer "no" (no video available, not initialized, no notification, no player).
// A missing service is therefore harmless: a request simply never produces a result.
// NullService<T> names each service's null object, for the locator (services.h).

#include "platform/services/analytics.h"
#include "platform/services/app_events.h"
#include "platform/services/cloud_services.h"
#include "platform/services/crash_reporting.h"
#include "platform/services/game_services.h"
#include "platform/services/haptics.h"
#include "platform/services/link_opener.h"
#include "platform/services/notifications.h"
#include "platform/services/review.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/secondary_analytics.h"

namespace qb {

class NullHaptics final : public Haptics {
public:
    void Initialize() override {}
    void Pop() override {}
    void Peek() override {}
    void Vibrate() override {}
};

class NullLinkOpener final : public LinkOpener {
public:
    void Open(std::string_view) override {}
};

class NullRewardedVideo final : public RewardedVideo {
public:
    void Initialize(std::string_view, AdUnit) override {}
    void SetHandlers(RewardedVideoHandlers) override {}
    void ValidateIntegration() override {}
    // Callers have to ask this before showing: ShowRewardedVideo() here raises neither a reward
    // nor a failure, so waiting for an outcome after it would never end.
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo(std::string_view) override {}
    void OnApplicationPause(bool) override {}
};

class NullAnalytics final : public Analytics {
public:
    void LogEvent(std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, int32_t) override {}
    void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
    void SetCurrentScreen(std::string_view, std::string_view) override {}
    // Unlike the other queries this gives a usable value, so a caller can pass the name straight
    // to LogEvent(), which drops it.
    std::string LoginEventName() override { return "login"; }
};

class NullCrashReporting final : public CrashReporting {
public:
    // The callback is dropped, so no DependencyStatus is ever delivered, not even a failing one.
    // Start-up steps placed inside the callback do not happen.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)>) override {}
    void CreateDefaultApp() override {}
};

class NullSecondaryAnalytics final : public SecondaryAnalytics {
public:
    void Start(const SecondaryAnalyticsSettings&) override {}
};

class NullAppEvents final : public AppEvents {
public:
    // Stays false even after Initialize(), which reports no completion either. Code must not loop
    // until this turns true.
    bool IsInitialized() override { return false; }
    void Initialize(AppEventsHandlers) override {}
    void ActivateApp() override {}
};

class NullReview final : public Review {
public:
    // With the callback dropped, the caller gets no ReviewInfo from here to hand to
    // LaunchReviewFlow().
    void RequestReviewFlow(std::function<void(const ReviewRequestResult&)>) override {}
    void LaunchReviewFlow(const ReviewInfo&, std::function<void()>) override {}
};

class NullNotifications final : public Notifications {
public:
    void Initialize(const std::vector<NotificationChannel>&) override {}
    // An empty optional tells the caller to schedule nothing, which is the case the Notifications
    // contract provides for.
    std::optional<Notification> CreateNotification() override { return std::nullopt; }
    // A caller that schedules anyway gets the default entry with id 0. SetReschedule() and
    // CancelAll() accept it without effect.
    PendingNotification Schedule(const Notification&) override { return {}; }
    void SetReschedule(PendingNotification, bool) override {}
    void CancelAll() override {}
};

class NullGameServices final : public GameServices {
public:
    void SetDebugLog(bool) override {}
    void Initialize(const GameServicesConfig&) override {}
    void Activate() override {}
    // No sign-in result arrives, neither success nor failure, and PlayerDisplayName() stays empty
    // to match a player who is not signed in.
    void Authenticate(SignInInteractivity, std::function<void(SignInStatus)>) override {}
    std::string PlayerDisplayName() override { return {}; }
};

class NullCloudServices final : public CloudServices {
public:
    // The handler is not stored, so there is nothing for UnsubscribeInitializeComplete() to
    // release and nothing for Initialize() to notify.
    void SubscribeInitializeComplete(std::function<void()>) override {}
    void UnsubscribeInitializeComplete() override {}
    void Initialize(const CloudSettings&) override {}
    void SubmitScore(std::string_view, int64_t) override {}
};

// Declared but not defined, so asking for the type of an interface without a specialization fails
// to compile instead of failing at run time. A new service needs both a null class and a
// specialization below.
template <class T>
struct NullService;
// The match is on the exact interface type: NullService<Haptics>::type is NullHaptics, while
// NullService<NullHaptics> has no definition.
template <>
struct NullService<Haptics> {
    using type = NullHaptics;
};
template <>
struct NullService<LinkOpener> {
    using type = NullLinkOpener;
};
template <>
struct NullService<RewardedVideo> {
    using type = NullRewardedVideo;
};
template <>
struct NullService<Analytics> {
    using type = NullAnalytics;
};
template <>
struct NullService<CrashReporting> {
    using type = NullCrashReporting;
};
template <>
struct NullService<SecondaryAnalytics> {
    using type = NullSecondaryAnalytics;
};
template <>
struct NullService<AppEvents> {
    using type = NullAppEvents;
};
template <>
struct NullService<Review> {
    using type = NullReview;
};
template <>
struct NullService<Notifications> {
    using type = NullNotifications;
};
template <>
struct NullService<GameServices> {
    using type = NullGameServices;
};
template <>
struct NullService<CloudServices> {
    using type = NullCloudServices;
};

}  // namespace qb
