#pragma once
// NotificationManagerAndroid: the game's reminders through the local notifications service.
// One instance per run, kept across scenes; a later copy removes only its own component.
//
// Start, once per run: logs "starting", registers the two channels ("default_channel" then
// "push_channel"), cancels every scheduled notification (those of earlier runs too) and
// schedules the three retention reminders, 3, 7 and 28 days from now; logs "starting" again.
// DailyRewardReminder() (after each daily-reward claim) schedules one a day from now, and
// ShortNote() a test notification shortDelay seconds from now. "Now" is the run's clock.
//
// Every notification: subtitle = title, group = the channel id ("default_channel" when the
// id is empty), the two icon names, no badge unless one is given, not rescheduled. When the
// service makes no notification, nothing is scheduled, silently.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/instance.h"
#include "platform/core/wall_clock.h"

namespace qb {

class NotificationManagerAndroid : public Component {
public:
    static constexpr std::string_view DefaultChannelId = "default_channel";
    static constexpr std::string_view PushChannelid = "push_channel";

    static NotificationManagerAndroid* instance() { return slot_.Get(); }

    std::string smallIconName = "app_icon_small";
    std::string largeIconName = "app_icon_large";
    double shortDelay = 60;  // seconds

    void SendNotification(const std::string& title, const std::string& body, WallTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, std::string_view channelId,
                          const std::string& smallIcon, const std::string& largeIcon);
    void RetentionReminder(int days);
    void DailyRewardReminder();
    void ShortNote();

protected:
    void OnCreate() override;
    void Start() override;

private:
    void Remind(const std::string& title, const std::string& body, WallTime::duration after);

    static InstanceSlot<NotificationManagerAndroid> slot_;
};

}  // namespace qb
