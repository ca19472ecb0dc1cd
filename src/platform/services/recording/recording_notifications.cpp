/*
 * Keeps channels and scheduled notifications in memory and writes each call to the log as readable
 * text. Schedule() gives out the ids that SetReschedule() later uses to find an entry in
 * scheduled_. The helpers at the top turn enum values and vibration patterns into log text.
 */
#include "platform/services/recording/recording_notifications.h"

#include <string>

namespace qb {
namespace {

const char* StyleName(NotificationChannel::Style style) {
    switch (style) {
        case NotificationChannel::Style::None:
            return "None";
        case NotificationChannel::Style::NoSound:
            return "NoSound";
        case NotificationChannel::Style::Default:
            return "Default";
        case NotificationChannel::Style::Popup:
            return "Popup";
    }
    return "Unknown";
}

const char* PrivacyName(NotificationChannel::Privacy privacy) {
    switch (privacy) {
        case NotificationChannel::Privacy::Secret:
            return "Secret";
        case NotificationChannel::Privacy::Private:
            return "Private";
        case NotificationChannel::Privacy::Public:
            return "Public";
    }
    return "Unknown";
}

// Joins the numbers with commas and no blanks: {0, 250, 100} becomes "0,250,100". An empty pattern
// gives empty text. Testing the text for emptiness is enough to place the commas, since every
// number adds at least one character.
std::string PatternText(const std::vector<int>& pattern) {
    std::string text;
    for (const int milliseconds : pattern) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(milliseconds);
    }
    return text;
}

}  // namespace

RecordingNotifications::RecordingNotifications(ServiceEventQueue& queue, ServiceCallLog& calls)
    : recorder_("notifications", queue, calls) {}

// All channels go into one flat argument list in the order given, each group starting with its
// "channel" argument. A second call replaces the stored channels instead of adding to them, and an
// empty list clears them.
void RecordingNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    std::vector<std::string> arguments;
    for (const NotificationChannel& channel : channels) {
        arguments.push_back(Arg("channel", channel.id));
        arguments.push_back(Arg("name", channel.name));
        arguments.push_back(Arg("description", channel.description));
        arguments.push_back(FlagArg("showsBadge", channel.showsBadge));
        arguments.push_back(FlagArg("lights", channel.showsLights));
        arguments.push_back(FlagArg("vibrates", channel.vibrates));
        arguments.push_back(FlagArg("highPriority", channel.highPriority));
        arguments.push_back(Arg("style", StyleName(channel.style)));
        arguments.push_back(Arg("privacy", PrivacyName(channel.privacy)));
        // The argument is left out for an empty pattern, so the log tells a channel that uses the
        // system's pattern from one that sets its own.
        if (!channel.vibrationPatternMs.empty()) {
            arguments.push_back(Arg("vibrationPattern", PatternText(channel.vibrationPatternMs)));
        }
    }
    recorder_.Record("Initialize", std::move(arguments));
    channels_ = channels;
}

std::optional<Notification> RecordingNotifications::CreateNotification() {
    // Logged before the branch, so a refused request appears in the log too.
    recorder_.Record("CreateNotification", {}, canCreate_ ? "blank" : "none");
    if (!canCreate_) {
        return std::nullopt;
    }
    return Notification{};
}

PendingNotification RecordingNotifications::Schedule(const Notification& notification) {
    // Ids start at 1, so a default PendingNotification, with id 0, matches no entry.
    const PendingNotification pending{++lastId_};
    std::vector<std::string> arguments{
        Arg("title", notification.title),
        Arg("body", notification.body),
        Arg("subtitle", notification.subtitle),
        Arg("group", notification.group),
        Arg("delivery", UtcTimeText(notification.deliveryTime)),
        Arg("smallIcon", notification.smallIcon),
        Arg("largeIcon", notification.largeIcon),
    };
    // Tests whether a badge number was set, not its value: a badge of 0 is logged, an unset one is
    // left out.
    if (notification.badgeNumber) {
        arguments.push_back(IntArg("badge", *notification.badgeNumber));
    }
    recorder_.Record("Schedule", std::move(arguments), std::to_string(pending.id));
    // Stores a copy, so changes the caller makes to its notification afterwards do not reach the
    // schedule. The reschedule flag starts false until SetReschedule() changes it.
    scheduled_.push_back({pending, notification, false});
    return pending;
}

void RecordingNotifications::SetReschedule(PendingNotification pending, bool reschedule) {
    recorder_.Record("SetReschedule", {IntArg("id", pending.id), FlagArg("reschedule", reschedule)});
    // An id that is no longer scheduled, for example after CancelAll(), changes nothing, though
    // the call has been logged.
    for (Entry& entry : scheduled_) {
        if (entry.pending.id == pending.id) {
            entry.reschedule = reschedule;
        }
    }
}

void RecordingNotifications::CancelAll() {
    recorder_.Record("CancelAll");
    // lastId_ is left alone, so old ids are not given out again: after scheduling 1 and 2 and
    // cancelling, the next notification gets 3, and an entry held from before cannot touch it.
    scheduled_.clear();
}

}  // namespace qb
