/*
 * Classifies failed method calls. takeError keeps the remote D-Bus error name and the bare
 * message. It marks the reply unanswered for a timeout, a cancel, a closed stream or a bus error
 * saying no reply came. meansAbsent picks out the errors that say nobody serves the call.
 */
#include "system/common/BusReply.h"

#include <array>
#include <string_view>

namespace tarnwick::system {

namespace {

bool isSilence(const GError* error, std::string_view errorName)
{
    if (error->domain == G_IO_ERROR)
        return error->code == G_IO_ERROR_TIMED_OUT || error->code == G_IO_ERROR_CANCELLED
            || error->code == G_IO_ERROR_CLOSED;
    // The bus says so when the service left, or its own timeout passed, before it answered.
    return errorName == "org.freedesktop.DBus.Error.NoReply"
        || errorName == "org.freedesktop.DBus.Error.Timeout"
        || errorName == "org.freedesktop.DBus.Error.TimedOut"
        || errorName == "org.freedesktop.DBus.Error.Disconnected";
}

} // namespace

bool BusReply::meansAbsent() const
{
    // A success, or a call that went unanswered, never means absent, since the service may be
    // there but stuck.
    if (succeeded() || unanswered)
        return false;
    static constexpr std::array<std::string_view, 5> absentNames = {
        "org.freedesktop.DBus.Error.ServiceUnknown",
        "org.freedesktop.DBus.Error.NameHasNoOwner",
        "org.freedesktop.DBus.Error.UnknownMethod",
        "org.freedesktop.DBus.Error.UnknownObject",
        "org.freedesktop.DBus.Error.UnknownInterface",
    };
    for (std::string_view name : absentNames) {
        if (errorName == name)
            return true;
    }
    return errorName.starts_with("org.freedesktop.DBus.Error.Spawn.");
}

void BusReply::takeError(GError* error)
{
    if (char* name = g_dbus_error_get_remote_error(error)) {
        errorName = name;
        g_free(name);
    }
    // Stripping removes the remote-error prefix GLib puts before the text, so the message holds
    // the service's own words.
    g_dbus_error_strip_remote_error(error);
    message = error->message;
    unanswered = isSilence(error, errorName);
}

} // namespace tarnwick::system
