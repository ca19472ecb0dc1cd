#include "platform/services/local/local_notifications.h"

#include <algorithm>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/services/local/desktop_notifier.h"
#include "platform/storage/file_io.h"

namespace qb {
namespace {

constexpr std::string_view kHeader = "quibblox-notifications 1";

// Fields are tab-separated; a tab, a line break or a backslash inside one is escaped.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at; (at = line.find('\t', start)) != std::string::npos; start = at + 1)
        fields.push_back(Unescape(std::string_view(line).substr(start, at - start)));
    fields.push_back(Unescape(std::string_view(line).substr(start)));
    return fields;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, const Engine* engine,
                                       DesktopNotifier& notifier)
    : file_(std::move(file)), engine_(engine), notifier_(notifier) {
    Load();
}

void LocalNotifications::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error))
        return;
    ReadResult read = ReadWholeFile(file_);
    std::istringstream lines(read.data);
    std::string line;
    if (!read.Ok() || !std::getline(lines, line) || line != kHeader) {
        keep_ = false;
        Log::Warning("Notifications are kept for this run only: " + file_.string() + " is not ours");
        return;
    }
    const WallTime now = ClockOf(engine_).Now();
    int missed = 0;
    while (std::getline(lines, line)) {
        const std::vector<std::string> f = Fields(line);
        try {
            if (f[0] == "channel" && f.size() == 4) {
                NotificationChannel channel;
                channel.id = f[1];
                channel.name = f[2];
                channel.description = f[3];
                channels_.push_back(channel);
            } else if (f[0] == "scheduled" && f.size() == 12) {
                Scheduled s;
                s.id = std::stoi(f[1]);
                s.notification.deliveryTime = WallTime(std::chrono::milliseconds(std::stoll(f[2])));
                s.reschedule = f[3] == "1";
                if (!f[4].empty())
                    s.notification.badgeNumber = std::stoi(f[4]);
                s.notification.group = f[5];
                s.notification.title = f[6];
                s.notification.subtitle = f[7];
                s.notification.body = f[8];
                s.notification.smallIcon = f[9];
                s.notification.largeIcon = f[10];
                nextId_ = std::max(nextId_, s.id + 1);
                if (s.notification.deliveryTime <= now)
                    ++missed;
                else
                    scheduled_.push_back(std::move(s));
            }
        } catch (const std::exception&) {
            // A line we cannot read is skipped; the rest still counts.
        }
    }
    if (missed > 0) {
        Log::Info(std::to_string(missed) +
                  " notification(s) fell due while the game was closed; not shown now that the "
                  "player is back");
        Save();
    }
}

void LocalNotifications::Save() {
    if (!keep_)
        return;
    std::string text = std::string(kHeader) + "\n";
    for (const NotificationChannel& c : channels_)
        text += "channel\t" + Escape(c.id) + "\t" + Escape(c.name) + "\t" + Escape(c.description) + "\n";
    for (const Scheduled& s : scheduled_) {
        const Notification& n = s.notification;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(n.deliveryTime.time_since_epoch());
        text += "scheduled\t" + std::to_string(s.id) + "\t" + std::to_string(ms.count()) + "\t" +
                (s.reschedule ? "1" : "0") + "\t" + (n.badgeNumber ? std::to_string(*n.badgeNumber) : "") +
                "\t" + Escape(n.group) + "\t" + Escape(n.title) + "\t" + Escape(n.subtitle) + "\t" +
                Escape(n.body) + "\t" + Escape(n.smallIcon) + "\t" + Escape(n.largeIcon) + "\t\n";
    }
    if (Status written = ReplaceFileAtomically(file_, text); !written.Ok()) {
        keep_ = false;
        Log::Warning("Notifications are kept for this run only: " + written.error);
    }
}

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    Save();
}

PendingNotification LocalNotifications::Schedule(const Notification& notification) {
    Scheduled s{nextId_++, notification, false};
    scheduled_.push_back(std::move(s));
    Save();
    return {scheduled_.back().id};
}

void LocalNotifications::SetReschedule(PendingNotification pending, bool reschedule) {
    for (Scheduled& s : scheduled_) {
        if (s.id == pending.id && s.reschedule != reschedule) {
            s.reschedule = reschedule;
            Save();
        }
    }
}

void LocalNotifications::CancelAll() {
    scheduled_.clear();
    Save();
}

void LocalNotifications::Deliver() {
    if (scheduled_.empty())
        return;
    const WallTime now = ClockOf(engine_).Now();
    std::vector<Scheduled> due;
    auto firstLater = std::stable_partition(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) {
        return s.notification.deliveryTime <= now;
    });
    if (firstLater == scheduled_.begin())
        return;
    due.assign(std::make_move_iterator(scheduled_.begin()), std::make_move_iterator(firstLater));
    scheduled_.erase(scheduled_.begin(), firstLater);
    Save();  // forgotten before it is shown: a crash while showing never shows it twice
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.notification.deliveryTime < b.notification.deliveryTime;
    });
    for (const Scheduled& s : due)
        notifier_.Show(s.notification);
}

}  // namespace qb
