#pragma once

#include "system/common/BusConnection.h"
#include "system/net/UnitState.h"

#include <map>
#include <string>

namespace tarnwick::system {

enum class UnitJob { Stop, Start };

// The user's service manager on one bus: what it says of its units, and jobs run to their
// end. A manager that does not answer, or quits while a job runs, throws Unanswered.
class UserServiceManager {
public:
    static constexpr const char* kService = "org.freedesktop.systemd1";

    // `owner` is the manager's unique name on the bus, watched for as long as this lives.
    UserServiceManager(const BusConnection& bus, std::string owner);
    ~UserServiceManager();
    UserServiceManager(const UserServiceManager&) = delete;
    UserServiceManager& operator=(const UserServiceManager&) = delete;

    UnitState state(const std::string& unit) const;

    // Clears a failed state, and with it the count of restarts that makes the manager refuse
    // a start for a while after a crash loop.
    void resetFailed(const std::string& unit) const;

    // Queues the job and waits until the manager reports it finished. Returns an empty text
    // on success, else why it failed.
    std::string run(UnitJob job, const std::string& unit);

    // Waits on the bus for `duration`, or less when the deadline comes first.
    void pause(std::chrono::milliseconds duration) const;

private:
    static void onJobRemoved(GDBusConnection*, const char*, const char*, const char*, const char*,
        GVariant* parameters, gpointer self);
    static void onOwnerChanged(GDBusConnection*, const char*, const char*, const char*, const char*,
        GVariant* parameters, gpointer self);
    BusReply ask(const MethodCall& call) const;
    void watch();
    std::string unitPath(const std::string& unit) const;
    std::string waitForJob(const std::string& jobPath, UnitJob job, const std::string& unit);

    const BusConnection& m_bus;
    std::string m_owner;
    bool m_ownerLeft = false;
    unsigned m_jobSubscription = 0;
    unsigned m_ownerSubscription = 0;
    std::map<std::string, std::string> m_finishedJobs;
};

} // namespace tarnwick::system
