#pragma once
// DesktopNotifier: shows one notification on the desktop now.
//
// DbusDesktopNotifier calls the freedesktop notifications interface
// (org.freedesktop.Notifications.Notify) on the session bus with libdbus. It finds the bus
// from $DBUS_SESSION_BUS_ADDRESS, else the per-user bus at $XDG_RUNTIME_DIR/bus; it never
// starts a bus of its own. When no bus is there or no notification service answers, one
// warning line says so (once a run) and each later notification is dropped quietly; the game
// goes on. Each call waits at most kReplyMilliseconds for the service. Main thread.

#include <memory>
#include <string>

#include "platform/services/notifications.h"

namespace qb {

class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // Empty when shown; else why not.
    virtual std::string Show(const Notification& notification) = 0;
};

class DbusDesktopNotifier final : public DesktopNotifier {
public:
    static constexpr int kReplyMilliseconds = 1000;
    static constexpr const char* kAppName = "Quibblox";

    DbusDesktopNotifier();
    ~DbusDesktopNotifier() override;
    DbusDesktopNotifier(const DbusDesktopNotifier&) = delete;
    DbusDesktopNotifier& operator=(const DbusDesktopNotifier&) = delete;

    std::string Show(const Notification& notification) override;

private:
    class Connection;
    std::string Fail(const std::string& why);

    std::unique_ptr<Connection> connection_;
    bool saidNone_ = false;
};

}  // namespace qb
