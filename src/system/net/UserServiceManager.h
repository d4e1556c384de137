#pragma once

#include "system/common/BusConnection.h"

#include <map>
#include <string>
#include <string_view>

namespace tarnwick::system {

enum class UnitJob { Stop, Start };

// The user's service manager on the session bus: which units it knows, and jobs run to their end.
class UserServiceManager {
public:
    explicit UserServiceManager(const BusConnection& bus);
    ~UserServiceManager();
    UserServiceManager(const UserServiceManager&) = delete;
    UserServiceManager& operator=(const UserServiceManager&) = delete;

    bool isRunning() const;
    bool isInstalled(std::string_view unit);

    // Queues the job and waits until the manager reports it finished. Returns an empty text on
    // success, else why it failed.
    std::string run(UnitJob job, const std::string& unit);

private:
    static void onJobRemoved(GDBusConnection*, const char*, const char*, const char*, const char*,
        GVariant* parameters, gpointer self);
    void watchJobs();
    std::string unitPath(const std::string& unit) const;
    std::string loadState(const std::string& path) const;
    std::string waitForJob(const std::string& jobPath);

    const BusConnection& m_bus;
    unsigned m_subscription = 0;
    std::map<std::string, bool, std::less<>> m_installed;
    std::map<std::string, std::string> m_finishedJobs;
};

} // namespace tarnwick::system
