#pragma once
// The reminders' test bench: a headless world on a manual clock with the desktop's local
// notifications kept in a temporary data directory, and a scene that holds the game's
// NotificationManagerAndroid.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/wall_clock.h"
#include "platform/headless/headless_world.h"
#include "platform/services/local/desktop_notifier.h"
#include "platform/services/local/local_notifications.h"
#include "platform/services/services.h"

namespace qb::test {

class RemindersTest : public ::testing::Test {
protected:
    explicit RemindersTest(DesktopNotifier* notifier = nullptr);
    ~RemindersTest() override;

    // A new LocalNotifications on the data directory's file, as a new run opens it.
    void OpenNotifications();
    // Loads the scene with the manager and runs its start.
    void StartGame();
    std::vector<std::string> NewLog();
    std::filesystem::path File() const { return dir_ / LocalNotifications::kFileName; }

    static WallTime At(const char* iso) { return *ParseIsoInstant(iso); }
    DesktopNotifier* notifier() { return notifier_; }

    HeadlessWorld world;
    ManualWallClock clock{At("2026-03-29T01:30:00Z")};
    std::unique_ptr<LocalNotifications> notifications;

private:
    class Recorder;
    std::filesystem::path dir_;
    std::unique_ptr<DesktopNotifier> ownNotifier_;
    DesktopNotifier* notifier_;
    std::unique_ptr<ScopedService<Notifications>> use_;
};

// What a notifier was asked to show: "TITLE | BODY | ICON", in order.
class ShownNotifications final : public DesktopNotifier {
public:
    std::string Show(const Notification& n) override {
        shown.push_back(n.title + " | " + n.body + " | " + n.largeIcon);
        return "";
    }
    std::vector<std::string> shown;
};

}  // namespace qb::test
