/*
 * Looks for the user's service manager first on the session bus. Only when that bus carries none
 * does it try the user bus, and only if the user bus has a different address. managerOn turns the
 * name lookup into an owner, or into a reason written to why.
 */
#include "system/net/ManagerBus.h"

#include "system/common/BusAddress.h"
#include "system/net/UserServiceManager.h"

namespace tarnwick::system {

namespace {

// The manager's owner on an open bus; empty when it has none. Says why in `why` otherwise.
std::string managerOn(const BusConnection& bus, const char* busName, std::string& why)
{
    const std::optional<std::string> owner = bus.nameOwner(UserServiceManager::kService);
    if (!owner)
        why = std::string("The ") + busName + " did not answer.";
    else if (owner->empty())
        why = std::string("No systemd user manager answers on the ") + busName + ".";
    return owner.value_or(std::string());
}

} // namespace

ManagerBus ManagerBus::find(const Deadline& deadline, std::string& why)
{
    ManagerBus found { std::make_unique<BusConnection>(BusKind::Session, deadline), {} };
    if (found.bus->isOpen())
        found.owner = managerOn(*found.bus, "session bus", why);
    else if (found.bus->didNotAnswer())
        why = "The session bus did not answer.";
    else
        why = "No session bus answers: " + found.bus->openFailure();
    if (!found.owner.empty())
        return found;

    const std::optional<std::string> user = BusAddress::user();
    // A user bus at the session bus's address would only ask the same bus again.
    if (!user || *user == found.bus->address())
        return {};
    ManagerBus fallback { std::make_unique<BusConnection>(BusKind::User, deadline), {} };
    if (!fallback.bus->isOpen())
        return {};
    // The user bus's own reason is dropped, so why keeps what the session bus reported.
    std::string userWhy;
    fallback.owner = managerOn(*fallback.bus, "user bus", userWhy);
    if (fallback.owner.empty())
        return {};
    return fallback;
}

} // namespace tarnwick::system
