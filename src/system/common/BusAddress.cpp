/*
 * Resolves where each bus is. A non-empty environment variable wins. Otherwise the session bus
 * falls back to the user bus, and the system bus falls back to its fixed socket path.
 */
#include "system/common/BusAddress.h"

#include "system/common/RuntimeFolder.h"

#include <gio/gio.h>

#include <cstdlib>
#include <sys/stat.h>

namespace tarnwick::system {

namespace {

// An unset variable and an empty one both count as unnamed, so an empty DBUS_SESSION_BUS_ADDRESS
// falls through to the user bus.
std::optional<std::string> fromVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

} // namespace

std::optional<std::string> BusAddress::session()
{
    if (auto named = fromVariable("DBUS_SESSION_BUS_ADDRESS"))
        return named;
    return user();
}

std::optional<std::string> BusAddress::user()
{
    const std::optional<std::string> runtime = runtimeFolder();
    if (!runtime)
        return std::nullopt;
    const std::string socket = *runtime + "/bus";
    struct stat info { };
    // Only a socket counts: a missing path, or a plain file or folder at that name, gives nothing.
    if (::stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return std::nullopt;
    gchar* escaped = g_dbus_address_escape_value(socket.c_str());
    std::string address = std::string("unix:path=") + escaped;
    g_free(escaped);
    return address;
}

std::optional<std::string> BusAddress::system()
{
    if (auto named = fromVariable("DBUS_SYSTEM_BUS_ADDRESS"))
        return named;
    return std::string("unix:path=/var/run/dbus/system_bus_socket");
}

} // namespace tarnwick::system
