// The game's notification reaches a real desktop notification service: a session bus of its
// own (the test runs under dbus-run-session) and a small listener that owns the freedesktop
// notifications name and answers Notify. Without a bus, one line says so and the game goes on.

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "notifications_fixture.h"
#include "platform/core/log.h"
#include "services/notifications/notification_manager_android.h"

namespace qb::test {
namespace {

// Owns org.freedesktop.Notifications on the session bus and keeps each Notify's app name,
// icon, summary and body ("APP | ICON | SUMMARY | BODY").
class NotificationListener {
public:
    // Answers desktop notifications on a real session bus and checks what the game sends there,
    // then checks its behaviour with no usable bus. The listener claims the bus name in its
    // constructor and only then starts its thread; Serve records and answers calls there, while
    // the test reads copies through Received, with the mutex guarding the list. The connection is
    // private, so this class must close it itself. Exit on disconnect is turned off because
    // libdbus would otherwise end the whole test process when the bus goes away.
    NotificationListener() {
        DBusError error;
        dbus_error_init(&error);
        bus_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        if (bus_ == nullptr) {
            dbus_error_free(&error);
            return;
        }
        dbus_connection_set_exit_on_disconnect(bus_, FALSE);
        owned_ = dbus_bus_request_name(bus_, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                       &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&error);
        if (owned_)
            thread_ = std::thread([this] { Serve(); });
    }
    // The thread is joined before the connection is closed, since Serve uses it until it sees
    // stop_. A private connection needs the close before its last unref.
    ~NotificationListener() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (bus_) {
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }
    // False both when no bus was reached and when another program already holds the name, as the
    // request refuses to queue for it.
    bool Ready() const { return owned_; }
    std::vector<std::string> Received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    void Serve() {
        dbus_uint32_t nextId = 1;
        while (!stop_) {
            // Waits at most 50 ms, so a stop request is noticed soon even when no message comes.
            dbus_connection_read_write(bus_, 50);
            while (DBusMessage* message = dbus_connection_pop_message(bus_)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
                    // Notify's arguments are read by position: app name, replaced id, icon,
                    // summary, body; the later ones are ignored. The strings point into the
                    // message and are valid only until its unref, so they are copied into
                    // received_ before that.
                    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
                    dbus_uint32_t replaces = 0;
                    DBusMessageIter args;
                    dbus_message_iter_init(message, &args);
                    dbus_message_iter_get_basic(&args, &app);
                    dbus_message_iter_next(&args);
                    dbus_message_iter_get_basic(&args, &replaces);
                    dbus_message_iter_next(&args);
                    dbus_message_iter_get_basic(&args, &icon);
                    dbus_message_iter_next(&args);
                    dbus_message_iter_get_basic(&args, &summary);
                    dbus_message_iter_next(&args);
                    dbus_message_iter_get_basic(&args, &body);
                    {
                        // The entry is stored before the reply goes out, so a caller that has its
                        // answer can count on finding the entry in Received.
                        std::lock_guard<std::mutex> lock(mutex_);
                        received_.push_back(std::string(app) + " | " + icon + " | " + summary + " | " + body);
                    }
                    DBusMessage* reply = dbus_message_new_method_return(message);
                    // Ids start at 1, as the notification specification does not allow 0 for a
                    // shown notification.
                    const dbus_uint32_t id = nextId++;
                    dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                    dbus_connection_send(bus_, reply, nullptr);
                    dbus_connection_flush(bus_);
                    dbus_message_unref(reply);
                }
                // Popping a message hands over a reference, which is given back for other kinds of
                // message too.
                dbus_message_unref(message);
            }
        }
    }

    DBusConnection* bus_ = nullptr;
    bool owned_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> received_;
};

class DbusRemindersTest : public RemindersTest {
protected:
    // desktop_ is constructed after the base class and destroyed before it, so the base may keep
    // its address but must not call through it in its own constructor or destructor.
    DbusRemindersTest() : RemindersTest(&desktop_) {}
    DbusDesktopNotifier desktop_;
};

TEST_F(DbusRemindersTest, ADueReminderIsShownByTheDesktopsNotificationService) {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr)
        GTEST_SKIP() << "needs a session bus (run under dbus-run-session)";
    NotificationListener listener;
    ASSERT_TRUE(listener.Ready()) << "the listener owns the notifications name";
    StartGame();
    NotificationManagerAndroid::instance()->ShortNote();
    // The clock is a manual one, so the reminder falls due without any real waiting.
    clock.Advance(std::chrono::seconds(60));
    world.StepFrames(1);
    notifications->Deliver();
    // Notify waits for the listener's answer, so the call has been received by now.
    EXPECT_EQ(listener.Received(),
              std::vector<std::string>{"Quibblox | app_icon_large | Test Notification! | This works!"});
    for (const std::string& line : NewLog())
        EXPECT_EQ(line.find("not shown"), std::string::npos) << line;
}

TEST_F(DbusRemindersTest, WithoutABusOneLineSaysSoAndTheGameGoesOn) {
    struct Case {
        const char* what;
        const char* address;  // null: unset
        const char* runtimeDir;
        const char* line;
    };
    const Case cases[] = {
        {"no bus at all", nullptr, "", "Desktop notifications are not shown: there is no session bus"},
        {"a bus that is not there", "unix:path=/nonexistent/quibblox-bus", "",
         "Desktop notifications are not shown: cannot reach the session bus: "},
    };
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // The value is copied because setenv may invalidate what getenv returned; after this, saved
    // only tells whether the variable was set.
    const std::string savedAddress = saved ? saved : "";
    for (const Case& c : cases) {
        if (c.address)
            setenv("DBUS_SESSION_BUS_ADDRESS", c.address, 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // With no address set, libdbus can still look for a bus socket under XDG_RUNTIME_DIR, so
        // that way is closed as well.
        setenv("XDG_RUNTIME_DIR", c.runtimeDir, 1);
        // The line is written once per notifier, so each case needs a new one.
        DbusDesktopNotifier lonely;
        Notification n;
        n.title = "one";
        NewLog();
        // A non-empty result is the reason for the failure. Both calls must give one, though only
        // one line may reach the log.
        EXPECT_FALSE(lonely.Show(n).empty()) << c.what;
        EXPECT_TRUE(lonely.Show(n).empty() == false) << c.what;
        const std::vector<std::string> log = NewLog();
        ASSERT_EQ(log.size(), 1u) << c.what << ": one line for the run";
        EXPECT_EQ(log[0].rfind(c.line, 0), 0u) << log[0];
    }
    if (saved)
        setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
    // The game itself goes on: its start and its frames run with the desktop notifier.
    StartGame();
    world.StepFrames(2);
    // The reminders are scheduled even though no notification has to be shown for that.
    EXPECT_EQ(notifications->scheduled().size(), 3u);
}

}  // namespace
}  // namespace qb::test
