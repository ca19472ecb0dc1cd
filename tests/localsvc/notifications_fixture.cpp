/*
 * Gives the reminder tests a headless world, a manual clock and a Notifications service stored in
 * a temporary directory. Due reminders go to the notifier passed in, or to one the fixture owns
 * when that is null. StartGame loads the scene that OpenNotifications must already have supplied
 * with a service.
 */
#include "notifications_fixture.h"

#include <unistd.h>

#include "platform/core/engine.h"
#include "services/notifications/notification_manager_android.h"

namespace qb::test {

RemindersTest::RemindersTest(DesktopNotifier* notifier) : notifier_(notifier) {
    if (notifier_ == nullptr) {
        ownNotifier_ = std::make_unique<ShownNotifications>();
        notifier_ = ownNotifier_.get();
    }
    dir_ = std::filesystem::temp_directory_path() /
           ("quibblox-reminders-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    world.engine().Provide<WallClock>(&clock);
    world.engine().RegisterScene("Reminders", [](Engine& engine) {
        engine.CreateObject("NotificationManagerAndroid").AddComponent<NotificationManagerAndroid>();
    });
    OpenNotifications();
}

RemindersTest::~RemindersTest() {
    // Objects go before the service they may use, and the service's registration before the
    // service itself.
    world.engine().DestroyAllObjects();
    use_.reset();
    notifications.reset();
    world.engine().Provide<WallClock>(nullptr);
    std::filesystem::remove_all(dir_);
}

void RemindersTest::OpenNotifications() {
    // The registration points at the old service, so it is dropped before that is replaced.
    use_.reset();
    notifications = std::make_unique<LocalNotifications>(File(), &world.engine(), *notifier_);
    use_ = std::make_unique<ScopedService<Notifications>>(world.engine(), notifications.get());
}

void RemindersTest::StartGame() {
    // A fatal failure here leaves only StartGame; the calling test carries on.
    ASSERT_TRUE(world.LoadScene("Reminders"));
    world.StepFrames(1);
}

std::vector<std::string> RemindersTest::NewLog() {
    std::vector<std::string> lines;
    for (const LogLine& line : world.log().TakeNew())
        lines.push_back(line.text);
    return lines;
}

}  // namespace qb::test
