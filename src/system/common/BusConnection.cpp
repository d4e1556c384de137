#include "system/common/BusConnection.h"

#include <string_view>

namespace tarnwick::system {

namespace {

GBusType busType(BusKind kind)
{
    return kind == BusKind::Session ? G_BUS_TYPE_SESSION : G_BUS_TYPE_SYSTEM;
}

} // namespace

BusConnection::BusConnection(BusKind kind)
{
    GError* rawError = nullptr;
    char* address = g_dbus_address_get_for_bus_sync(busType(kind), nullptr, &rawError);
    ErrorPtr error(rawError);
    if (!address) {
        m_openFailure = error->message;
        return;
    }
    // Without a running session bus GLib would launch a fresh one through X11: a new, empty
    // bus has no session services to talk to, so it counts as no bus at all.
    if (std::string_view(address).starts_with("autolaunch:")) {
        g_free(address);
        m_openFailure = "no session bus is running";
        return;
    }
    const auto flags
        = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
            | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    m_connection.reset(
        g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, &rawError));
    g_free(address);
    error.reset(rawError);
    if (!m_connection)
        m_openFailure = error->message;
}

BusReply BusConnection::call(const MethodCall& call, int timeoutMs) const
{
    BusReply reply;
    GError* rawError = nullptr;
    reply.value.reset(g_dbus_connection_call_sync(m_connection.get(), call.service, call.path,
        call.interface, call.method, call.arguments, G_VARIANT_TYPE(call.replyType),
        G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr, &rawError));
    ErrorPtr error(rawError);
    if (error) {
        if (char* name = g_dbus_error_get_remote_error(error.get())) {
            reply.errorName = name;
            g_free(name);
        }
        g_dbus_error_strip_remote_error(error.get());
        reply.message = error->message;
    }
    return reply;
}

bool BusConnection::nameHasOwner(const char* name) const
{
    BusReply reply = call({ "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", name), "(b)" });
    if (!reply.succeeded())
        return false;
    gboolean owned = FALSE;
    g_variant_get(reply.value.get(), "(b)", &owned);
    return owned;
}

} // namespace tarnwick::system
