#pragma once
// RecordingServices: one recorder of every outside service, provided to an engine while it
// lives. Game tests and the scenario runner (through HeadlessWorld) make one and read it.
//
//     RecordingServices services(engine);          // the engine's game now sees the recorders
//     services.rewardedVideo.SetAvailable(true);
//     ... run frames (the frame loop drains the engine's queue) ...
//     services.analytics.TakeNewEventLines();      // "event shop_open", ...
//     services.calls.Lines();                       // every call, in order, across services
//
// Contract: main thread. The engine constructor posts to the engine's queue and provides every
// recorder to the engine; the destructor puts back what the engine had before (the null
// objects, usually) and drops the recorders' undelivered events. The engine must outlive it.
// The queue constructor makes recorders that are provided nowhere, for tests of the recorders.

#include "platform/services/recording/recording_analytics.h"
#include "platform/services/recording/recording_app_events.h"
#include "platform/services/recording/recording_cloud_services.h"
#include "platform/services/recording/recording_crash_reporting.h"
#include "platform/services/recording/recording_game_services.h"
#include "platform/services/recording/recording_haptics.h"
#include "platform/services/recording/recording_link_opener.h"
#include "platform/services/recording/recording_notifications.h"
#include "platform/services/recording/recording_review.h"
#include "platform/services/recording/recording_rewarded_video.h"
#include "platform/services/recording/recording_secondary_analytics.h"
#include "platform/services/recording/service_call.h"
#include "platform/services/service_event_queue.h"

#include <functional>
#include <vector>

namespace qb {

class Engine;

class RecordingServices {
public:
    explicit RecordingServices(Engine& engine);
    // Provided nowhere; posts to the given queue (it must outlive this object).
    explicit RecordingServices(ServiceEventQueue& queue);
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    ServiceCallLog calls;  // declared first: the recorders write into it
    RecordingHaptics haptics;
    RecordingLinkOpener linkOpener;
    RecordingRewardedVideo rewardedVideo;
    RecordingAnalytics analytics;
    RecordingCrashReporting crashReporting;
    RecordingSecondaryAnalytics secondaryAnalytics;
    RecordingAppEvents appEvents;
    RecordingReview review;
    RecordingNotifications notifications;
    RecordingGameServices gameServices;
    RecordingCloudServices cloudServices;

private:
    // Puts back, in reverse order, what each Provide replaced (when the engine still lives).
    std::vector<std::function<void()>> restore_;
};

}  // namespace qb
