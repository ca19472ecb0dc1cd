#pragma once
// RecordingServices: one recorder of every outside service, provided to the game while it
// lives. Game tests and the scenario runner make one and read its recorders.
//
//     RecordingServices services;                  // the game now sees the recorders
//     services.rewardedVideo.SetAvailable(true);
//     ... run frames (the frame loop drains Services::Events()) ...
//     services.analytics.TakeNewEventLines();      // "event shop_open", ...
//     services.calls.Lines();                       // every call, in order, across services
//
// Contract: main thread. The constructor provides every recorder to the Services locator; the
// destructor puts the null objects back and drops the recorders' undelivered events. Only one
// should live at a time (a second one takes over the locator; the first one's destructor then
// withdraws everything).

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

namespace qb {

class RecordingServices {
public:
    // Posts to the locator's queue, Services::Events(), which the frame loop drains.
    RecordingServices();
    // Posts to the given queue instead (it must outlive this object).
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
};

}  // namespace qb
