#pragma once
// RecordingNotifications: a local-notifications service that keeps its schedule in memory.
//
// Records:  notifications.Initialize channel=ID name=... description=... showsBadge=...
//               lights=... vibrates=... highPriority=... style=... privacy=...  (per channel)
//           notifications.CreateNotification -> blank|none
//           notifications.Schedule title=... body=... subtitle=... group=... delivery=UTC
//               smallIcon=... largeIcon=... [badge=N] -> ID
//           notifications.SetReschedule id=ID reschedule=true|false
//           notifications.CancelAll
// Keeps:    Channels() as registered; Scheduled(): the notifications now pending (CancelAll
//           empties it), each with its id and reschedule flag.
// Script:   SetCanCreate(false) makes CreateNotification() give none.
// It raises no events.

#include <string>
#include <vector>

#include "platform/services/notifications.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingNotifications final : public Notifications {
public:
    struct Entry {
        PendingNotification pending;
        Notification notification;
        bool reschedule = false;
    };

    RecordingNotifications(ServiceEventQueue& queue, ServiceCallLog& calls);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<Notification> CreateNotification() override;
    PendingNotification Schedule(const Notification& notification) override;
    void SetReschedule(PendingNotification pending, bool reschedule) override;
    void CancelAll() override;

    void SetCanCreate(bool canCreate) { canCreate_ = canCreate; }

    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const std::vector<Entry>& Scheduled() const { return scheduled_; }

private:
    ServiceRecorder recorder_;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    bool canCreate_ = true;
    int lastId_ = 0;
};

}  // namespace qb
