#pragma once

#include "system/net/AudioServer.h"
#include "system/net/UserServiceManager.h"

#include <string>

namespace tarnwick::system {

// Tells whether a server whose start jobs all succeeded is really up. A job ends as soon as
// the unit has started; a server that crashes on its first steps fails a moment later, and
// the manager has already called the job done.
class ServerCheck {
public:
    ServerCheck(const UserServiceManager& manager, const AudioServer& server);

    // Empty when every unit is running and the server takes clients on its socket, or, where
    // its socket is not to be found, when every unit is still running a second later. Else
    // names the unit that is not, and how it ended.
    std::string confirmRunning() const;

private:
    std::string firstNotRunning() const;
    bool socketAccepts() const;

    const UserServiceManager& m_manager;
    const AudioServer& m_server;
};

} // namespace tarnwick::system
