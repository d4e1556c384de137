#pragma once

#include <optional>
#include <string>

namespace tarnwick::system {

// Where the buses are, found as D-Bus clients find them but without GLib's last resort: with
// no session bus named, GLib would start a fresh one through X11 and leave it running, and an
// empty bus has no desktop services on it anyway.
class BusAddress {
public:
    // DBUS_SESSION_BUS_ADDRESS, else the user bus.
    static std::optional<std::string> session();
    // The bus of the user's service manager, $XDG_RUNTIME_DIR/bus, when it is there.
    static std::optional<std::string> user();
    // DBUS_SYSTEM_BUS_ADDRESS, else the system's well-known socket.
    static std::optional<std::string> system();
};

} // namespace tarnwick::system
