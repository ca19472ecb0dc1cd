/*
 * Each reminder takes one path: a public call passes a delay to Remind, which adds it to the
 * engine's clock and hands a full set of arguments to SendNotification, where the notification is
 * built and scheduled. Start initializes the service with both channels before it schedules on one
 * of them, and clears the old schedule before laying out the new one. The icon names and
 * shortDelay are read at each call, so changing them affects only later notifications.
 */
#include "services/notifications/notification_manager_android.h"

#include "platform/core/log.h"
#include "platform/services/services.h"

namespace qb {

InstanceSlot<NotificationManagerAndroid> NotificationManagerAndroid::slot_;

void NotificationManagerAndroid::OnCreate() {
    // A false result means another instance holds the slot, so the duplicate leaves before asking
    // the engine to keep its object.
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
}

void NotificationManagerAndroid::Start() {
    Log::Info("starting");
    NotificationChannel game;
    game.id = std::string(DefaultChannelId);
    game.name = "Game Alerts";
    game.description = "Game notifications";
    NotificationChannel push;
    push.id = std::string(PushChannelid);
    push.name = "Push Alerts";
    push.description = "Important push notifications";
    Notifications& notifications = Services::GetNotifications();
    notifications.Initialize({game, push});
    // Cancelling has to come before the loop, since afterwards it would also drop the three
    // reminders just made. Without it, each run would add three more to those still pending.
    notifications.CancelAll();
    for (int days : {3, 7, 28})
        RetentionReminder(days);
    Log::Info("starting");
}

void NotificationManagerAndroid::SendNotification(const std::string& title, const std::string& body,
                                                  WallTime deliveryTime, std::optional<int> badgeNumber,
                                                  bool reschedule, std::string_view channelId,
                                                  const std::string& smallIcon,
                                                  const std::string& largeIcon) {
    Notifications& notifications = Services::GetNotifications();
    std::optional<Notification> made = notifications.CreateNotification();
    if (!made)
        return;
    Notification& n = *made;
    n.title = title;
    n.body = body;
    n.subtitle = title;
    n.group = std::string(channelId.empty() ? DefaultChannelId : channelId);
    n.deliveryTime = deliveryTime;
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    // Without a number the field keeps what CreateNotification put there.
    if (badgeNumber)
        n.badgeNumber = badgeNumber;
    // SetReschedule takes what Schedule returns, so the flag can only be set once the notification
    // is scheduled.
    notifications.SetReschedule(notifications.Schedule(n), reschedule);
}

void NotificationManagerAndroid::Remind(const std::string& title, const std::string& body,
                                        WallTime::duration after) {
    SendNotification(title, body, ClockOf(&engine()).Now() + after, std::nullopt, false, DefaultChannelId,
                     smallIconName, largeIconName);
}

void NotificationManagerAndroid::RetentionReminder(int days) {
    // Days are turned into hours before the clock is involved: 3 gives 72 hours and 28 gives 672.
    Remind("Monsters miss you!", "Come back and enjoy 100 coins for free!", std::chrono::hours(24 * days));
}

void NotificationManagerAndroid::DailyRewardReminder() {
    Remind("Daily reward available!", "Login to collect your daily rewards now!", std::chrono::hours(24));
}

void NotificationManagerAndroid::ShortNote() {
    // shortDelay may hold a fraction of a second. A floating-point duration needs an explicit cast
    // to reach an integer one, and whatever is finer than a tick is dropped.
    Remind("Test Notification!", "This works!",
           std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(shortDelay)));
}

}  // namespace qb
