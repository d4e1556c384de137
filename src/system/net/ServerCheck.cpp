/*
 * Confirms after the start jobs that every unit of the server is still running. It checks the
 * units once and then tries the server's client socket. Only if the socket refuses does it wait
 * the settle time and check the units again.
 */
#include "system/net/ServerCheck.h"

#include "system/common/RuntimeFolder.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tarnwick::system {

namespace {

constexpr std::chrono::milliseconds kSettleTime { 1000 };

} // namespace

ServerCheck::ServerCheck(const UserServiceManager& manager, const AudioServer& server)
    : m_manager(manager)
    , m_server(server)
{
}

std::string ServerCheck::confirmRunning() const
{
    std::string failure = firstNotRunning();
    if (!failure.empty())
        return failure;
    // An accepting socket shows readiness, so the second check follows at once. Otherwise a crash
    // just after the start gets a second to show.
    if (!socketAccepts())
        m_manager.pause(kSettleTime);
    return firstNotRunning();
}

std::string ServerCheck::firstNotRunning() const
{
    for (const std::string& unit : m_server.startOrder) {
        const UnitState state = m_manager.state(unit);
        if (state.isRunning())
            continue;
        std::string how = state.activeState.empty() ? "unknown state" : state.activeState;
        if (!state.result.empty())
            how += ", " + state.result;
        return unit + " did not keep running after it started (" + how + ").";
    }
    return {};
}

// The server listens once it is ready for clients; a connection that is accepted shows it
// is, without waiting to see whether it stays up.
bool ServerCheck::socketAccepts() const
{
    const std::optional<std::string> runtime = runtimeFolder();
    if (!runtime)
        return false;
    const std::string path = *runtime + "/" + m_server.socket;
    sockaddr_un address {};
    // sun_path must keep room for the ending zero, which the zeroed address already holds.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    // Non-blocking, so a server not yet taking clients cannot hold the check up.
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (client < 0)
        return false;
    const bool accepted
        = ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(client);
    return accepted;
}

} // namespace tarnwick::system
