#pragma once
// LocalNotifications: the desktop's local notifications. The channels and the scheduled
// notifications are kept in the data directory ("notifications.txt", replaced atomically at
// every change), so they outlive the run as a phone's would. While the game runs, Deliver()
// (once a frame) shows each notification whose time has come through the DesktopNotifier and
// forgets it.
//
// Notifications that fell due while the game was closed are not shown when it starts: the
// player is already back, which is what each of them asked for. They are dropped when the
// file is read, with one line that says how many. (The game's own start then cancels the
// rest and schedules its retention reminders afresh.)
//
// Times are absolute instants from the engine's clock (wall_clock.h). A file that cannot be
// read as ours is left alone for the run (one line); the notifications of the run are then
// kept in memory only. Main thread.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/notifications.h"

namespace qb {

class DesktopNotifier;
class Engine;

class LocalNotifications final : public Notifications {
public:
    static constexpr std::string_view kFileName = "notifications.txt";

    struct Scheduled {
        int id = 0;
        Notification notification;
        bool reschedule = false;
    };

    LocalNotifications(std::filesystem::path file, const Engine* engine, DesktopNotifier& notifier);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<Notification> CreateNotification() override { return Notification{}; }
    PendingNotification Schedule(const Notification& notification) override;
    void SetReschedule(PendingNotification pending, bool reschedule) override;
    void CancelAll() override;

    // Shows and forgets every notification that is due by the engine's clock.
    void Deliver();

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }

private:
    void Load();
    void Save();

    std::filesystem::path file_;
    const Engine* engine_;
    DesktopNotifier& notifier_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
    bool keep_ = true;  // false: the file is not ours, so it is not written
};

}  // namespace qb
