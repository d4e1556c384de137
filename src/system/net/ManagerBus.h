#pragma once

#include "system/common/BusConnection.h"

#include <memory>
#include <string>

namespace tarnwick::system {

// The bus on which the user's service manager answers, with the manager's unique name there.
struct ManagerBus {
    std::unique_ptr<BusConnection> bus;
    std::string owner;

    // The session bus, else the user bus: a session started with its own bus (dbus-run-session)
    // does not carry the user's manager, which stays on the user bus. Nothing is returned when
    // no manager answers on either; `why` then says which bus or manager did not.
    static ManagerBus find(const Deadline& deadline, std::string& why);
};

} // namespace tarnwick::system
