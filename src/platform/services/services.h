#pragma once
// Services: where the game finds the outside services (the service locator of Game
// Programming Patterns).
//
// The app provides one implementation of each service at start-up (the desktop ones, or the
// recorders in tests and scenarios); the game asks for them here and never names a concrete
// class. A service that was never provided, or was withdrawn, reads as its null object, which
// does nothing, so the game needs no null checks and a missing service is harmless.
//
// Contract:
//  - Main thread only. Provide() does not take ownership: the provider keeps the service alive
//    until it provides another one (or nullptr) in its place.
//  - The Get...() references are valid until the next Provide() of that service; the game asks
//    each time it needs one rather than keeping the reference.
//  - Events() is the one ServiceEventQueue of the run. The frame loop calls
//    Services::Events().Drain() once per frame, between frame steps; services post to it.
//  - ProvideNone() puts every service back to its null object (the queue is left as it is).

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
#include "platform/services/service_event_queue.h"

namespace qb {

class Services {
public:
    static Haptics& GetHaptics();
    static LinkOpener& GetLinkOpener();
    static RewardedVideo& GetRewardedVideo();
    static Analytics& GetAnalytics();
    static CrashReporting& GetCrashReporting();
    static SecondaryAnalytics& GetSecondaryAnalytics();
    static AppEvents& GetAppEvents();
    static Review& GetReview();
    static Notifications& GetNotifications();
    static GameServices& GetGameServices();
    static CloudServices& GetCloudServices();

    static ServiceEventQueue& Events();

    // A null pointer of the service's type restores its null object.
    static void Provide(Haptics* service);
    static void Provide(LinkOpener* service);
    static void Provide(RewardedVideo* service);
    static void Provide(Analytics* service);
    static void Provide(CrashReporting* service);
    static void Provide(SecondaryAnalytics* service);
    static void Provide(AppEvents* service);
    static void Provide(Review* service);
    static void Provide(Notifications* service);
    static void Provide(GameServices* service);
    static void Provide(CloudServices* service);
    static void ProvideNone();
};

}  // namespace qb
