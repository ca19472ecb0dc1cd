/*
 * Sends a notification as one blocking method call over a private D-Bus connection that is opened
 * on the first Show() and then kept. Show() builds the Notify message, waits for the reply and
 * returns an empty string or the reason it failed. Failures go through Fail(), which sets
 * saidNone_; nothing clears that flag, so a single timeout also stops later attempts.
 */
#include "platform/services/local/desktop_notifier.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"

namespace qb {
namespace {

// The session bus's address, without starting one.
std::string SessionBusAddress() {
    // A non-empty variable wins without a test whether anything listens there. Otherwise
    // XDG_RUNTIME_DIR=/run/user/1000 gives "unix:path=/run/user/1000/bus", provided that path
    // exists.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::error_code error;
        const std::filesystem::path bus = std::filesystem::path(runtime) / "bus";
        if (std::filesystem::exists(bus, error))
            return "unix:path=" + bus.string();
    }
    return "";
}

}  // namespace

class DbusDesktopNotifier::Connection {
public:
    ~Connection() {
        if (bus_) {
            // libdbus requires a private connection to be closed before its last reference is
            // dropped. This also covers an Open() that connected but failed to register.
            dbus_connection_close(bus_);
            dbus_connection_unref(bus_);
        }
    }
    // Empty when connected; else why not.
    std::string Open() {
        const std::string address = SessionBusAddress();
        if (address.empty())
            return "there is no session bus";
        DBusError error;
        dbus_error_init(&error);
        bus_ = dbus_connection_open_private(address.c_str(), &error);
        if (bus_ == nullptr || !dbus_bus_register(bus_, &error)) {
            std::string why =
                "cannot reach the session bus: " + std::string(error.message ? error.message : "");
            dbus_error_free(&error);
            return why;
        }
        // With this flag on, libdbus would end the whole process when the bus disconnects.
        dbus_connection_set_exit_on_disconnect(bus_, FALSE);
        return "";
    }
    DBusConnection* bus() const { return bus_; }

private:
    DBusConnection* bus_ = nullptr;
};

// Defined here, where Connection is complete, because destroying the unique_ptr needs the full
// type.
DbusDesktopNotifier::DbusDesktopNotifier() = default;
DbusDesktopNotifier::~DbusDesktopNotifier() = default;

std::string DbusDesktopNotifier::Fail(const std::string& why) {
    if (!saidNone_)
        Log::Warning("Desktop notifications are not shown: " + why);
    saidNone_ = true;
    return why;
}

std::string DbusDesktopNotifier::Show(const Notification& n) {
    if (saidNone_)
        return "no notification service";
    if (!connection_) {
        connection_ = std::make_unique<Connection>();
        if (std::string why = connection_->Open(); !why.empty())
            return Fail(why);
    }
    DBusMessage* call =
        dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", "Notify");
    if (call == nullptr)
        return Fail("out of memory");
    // The append calls take the address of a value, so each argument needs a named variable; icon
    // must outlive iconText, which points into it.
    const char* app = kAppName;
    const dbus_uint32_t replaces = 0;
    const std::string icon = n.largeIcon.empty() ? n.smallIcon : n.largeIcon;
    const char* iconText = icon.c_str();
    const char* summary = n.title.c_str();
    const char* body = n.body.c_str();
    const dbus_int32_t expire = -1;  // the server's default
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconText);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    // Notify's signature is susssasa{sv}i, so the actions and hints arrays have to be present, in
    // this order, even when empty.
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&args, &hints);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expire);

    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection_->bus(), call, kReplyMilliseconds, &error);
    dbus_message_unref(call);
    // A timeout, an error reply and a lost connection all arrive here as a null reply with error
    // filled in.
    if (reply == nullptr) {
        std::string why = "no notification service answers on the session bus (" +
                          std::string(error.name ? error.name : "no reply") + ")";
        dbus_error_free(&error);
        return Fail(why);
    }
    dbus_message_unref(reply);
    return "";
}

}  // namespace qb
