#pragma once
// Notifications: local notifications, with Android-style channels.
//
// The game registers its channels once, then asks for a blank notification, fills it in and
// schedules it. Scheduled notifications live in the system's notification service: they
// survive the game and show at their delivery time whether the game runs or not.
//
// Contract (main thread; nothing here raises events):
//  - Initialize() registers the channels, in the order given; call it once, first.
//  - CreateNotification() gives a blank notification, or none when the service cannot make one
//    (then the caller schedules nothing).
//  - Schedule() queues the notification for its delivery time and returns its pending entry;
//    SetReschedule() sets that entry's flag (reschedule after a reboot).
//  - CancelAll() removes every scheduled notification, including those of earlier runs.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qb {

struct NotificationChannel {
    enum class Style { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class Privacy { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    Style style = Style::Popup;
    Privacy privacy = Privacy::Public;
    std::vector<int> vibrationPatternMs;  // empty: the system's own pattern
};

struct Notification {
    std::string title;
    std::string body;
    std::string subtitle;
    std::string group;  // the channel id
    std::chrono::system_clock::time_point deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

struct PendingNotification {
    int id = 0;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual std::optional<Notification> CreateNotification() = 0;
    virtual PendingNotification Schedule(const Notification& notification) = 0;
    virtual void SetReschedule(PendingNotification pending, bool reschedule) = 0;
    virtual void CancelAll() = 0;
};

// "2024-05-01T12:00:00Z": the delivery time in UTC, to the second.
std::string UtcTimeText(std::chrono::system_clock::time_point time);

}  // namespace qb
