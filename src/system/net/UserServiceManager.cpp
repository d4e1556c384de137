#include "system/net/UserServiceManager.h"

namespace tarnwick::system {

namespace {

constexpr const char* kService = "org.freedesktop.systemd1";
constexpr const char* kManagerPath = "/org/freedesktop/systemd1";
constexpr const char* kManager = "org.freedesktop.systemd1.Manager";

// The manager itself gives up on a stuck unit after its stop timeout (90 s by default); this
// only guards against a manager that never reports at all.
constexpr unsigned kJobTimeoutSeconds = 120;

std::string pathOf(const BusReply& reply)
{
    const char* path = nullptr;
    g_variant_get(reply.value.get(), "(&o)", &path);
    return path;
}

} // namespace

UserServiceManager::UserServiceManager(const BusConnection& bus)
    : m_bus(bus)
{
}

UserServiceManager::~UserServiceManager()
{
    if (m_subscription != 0)
        g_dbus_connection_signal_unsubscribe(m_bus.get(), m_subscription);
}

bool UserServiceManager::isRunning() const { return m_bus.nameHasOwner(kService); }

bool UserServiceManager::isInstalled(std::string_view unit)
{
    auto known = m_installed.find(unit);
    if (known != m_installed.end())
        return known->second;
    const std::string name(unit);
    const std::string path = unitPath(name);
    const bool installed = !path.empty() && loadState(path) == "loaded";
    m_installed.emplace(name, installed);
    return installed;
}

// A unit nothing has needed yet is not in the manager's memory; loading it tells whether its
// file exists. Masked and broken units do not count as installed.
std::string UserServiceManager::unitPath(const std::string& unit) const
{
    for (const char* method : { "GetUnit", "LoadUnit" }) {
        BusReply reply = m_bus.call({ kService, kManagerPath, kManager, method,
            g_variant_new("(s)", unit.c_str()), "(o)" });
        if (reply.succeeded())
            return pathOf(reply);
    }
    return {};
}

std::string UserServiceManager::loadState(const std::string& path) const
{
    BusReply reply = m_bus.call({ kService, path.c_str(), "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.systemd1.Unit", "LoadState"), "(v)" });
    if (!reply.succeeded())
        return {};
    VariantPtr value;
    {
        GVariant* raw = nullptr;
        g_variant_get(reply.value.get(), "(v)", &raw);
        value.reset(raw);
    }
    if (!g_variant_is_of_type(value.get(), G_VARIANT_TYPE_STRING))
        return {};
    return g_variant_get_string(value.get(), nullptr);
}

// Subscribed before any job is queued, so that no report can slip past.
void UserServiceManager::watchJobs()
{
    if (m_subscription != 0)
        return;
    m_subscription
        = g_dbus_connection_signal_subscribe(m_bus.get(), kService, kManager, "JobRemoved",
            kManagerPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &onJobRemoved, this, nullptr);
    // The manager reports jobs to the clients that subscribed and to those that queued them; a
    // manager without the method reports them to everyone.
    m_bus.call({ kService, kManagerPath, kManager, "Subscribe" });
}

std::string UserServiceManager::run(UnitJob job, const std::string& unit)
{
    watchJobs();
    const char* method = job == UnitJob::Stop ? "StopUnit" : "StartUnit";
    BusReply reply = m_bus.call({ kService, kManagerPath, kManager, method,
        g_variant_new("(ss)", unit.c_str(), "replace"), "(o)" });
    if (!reply.succeeded())
        return unit + ": " + reply.message;
    return waitForJob(pathOf(reply));
}

std::string UserServiceManager::waitForJob(const std::string& jobPath)
{
    bool timedOut = false;
    const unsigned timer = g_timeout_add_seconds(
        kJobTimeoutSeconds,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timedOut);
    while (!m_finishedJobs.contains(jobPath) && !timedOut)
        g_main_context_iteration(nullptr, TRUE);
    if (timedOut)
        return "the service manager did not finish the job in time";
    g_source_remove(timer);
    return m_finishedJobs[jobPath];
}

void UserServiceManager::onJobRemoved(GDBusConnection*, const char*, const char*, const char*,
    const char*, GVariant* parameters, gpointer self)
{
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uoss)")))
        return;
    const char* jobPath = nullptr;
    const char* unit = nullptr;
    const char* result = nullptr;
    g_variant_get(parameters, "(u&o&s&s)", nullptr, &jobPath, &unit, &result);
    std::string failure;
    if (std::string_view(result) != "done")
        failure = std::string(unit) + ": the job ended with \"" + result + "\"";
    static_cast<UserServiceManager*>(self)->m_finishedJobs[jobPath] = failure;
}

} // namespace tarnwick::system
