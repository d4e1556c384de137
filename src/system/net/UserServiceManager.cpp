/*
 * Talks to systemd's user manager over D-Bus; ask sends each call and turns no answer, or a
 * manager that has left, into Unanswered. Jobs are queued with StartUnit or StopUnit, and their
 * ends arrive as JobRemoved signals, which onJobRemoved stores in m_finishedJobs by job path.
 * waitForJob runs the bus until that path appears, the manager leaves, or the deadline passes.
 * onOwnerChanged sets m_ownerLeft, which every later call and wait checks. The subscriptions are
 * made in the constructor and dropped in the destructor, and both callbacks receive this.
 */
#include "system/net/UserServiceManager.h"

#include "system/common/Unanswered.h"

#include <string_view>

namespace tarnwick::system {

namespace {

constexpr const char* kManagerPath = "/org/freedesktop/systemd1";
constexpr const char* kManager = "org.freedesktop.systemd1.Manager";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";

std::string pathOf(const BusReply& reply)
{
    const char* path = nullptr;
    // "&o" borrows the path from the reply; it becomes a std::string while the reply still lives.
    g_variant_get(reply.value.get(), "(&o)", &path);
    return path;
}

std::string stringIn(GVariant* dictionary, const char* key)
{
    const char* value = nullptr;
    // A null dictionary, a missing key, or a value that is not a string gives an empty text.
    if (dictionary && g_variant_lookup(dictionary, key, "&s", &value))
        return value;
    return {};
}

// Where a unit keeps how it last ended depends on its kind.
const char* resultInterfaceOf(std::string_view unit)
{
    if (unit.ends_with(".service"))
        return "org.freedesktop.systemd1.Service";
    if (unit.ends_with(".socket"))
        return "org.freedesktop.systemd1.Socket";
    // Other kinds, e.g. a .target, have no Result to read, and their result stays empty.
    return nullptr;
}

} // namespace

UserServiceManager::UserServiceManager(const BusConnection& bus, std::string owner)
    : m_bus(bus)
    , m_owner(std::move(owner))
{
    watch();
}

UserServiceManager::~UserServiceManager()
{
    for (unsigned subscription : { m_jobSubscription, m_ownerSubscription }) {
        // A zero id is a subscription that was never made.
        if (subscription != 0)
            g_dbus_connection_signal_unsubscribe(m_bus.get(), subscription);
    }
}

// Subscribed before any job is queued, so that no report can slip past; the manager's name
// is watched so that one that quits mid-job is noticed at once.
void UserServiceManager::watch()
{
    m_jobSubscription
        = g_dbus_connection_signal_subscribe(m_bus.get(), kService, kManager, "JobRemoved",
            kManagerPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &onJobRemoved, this, nullptr);
    m_ownerSubscription = g_dbus_connection_signal_subscribe(m_bus.get(), "org.freedesktop.DBus",
        "org.freedesktop.DBus", "NameOwnerChanged", "/org/freedesktop/DBus", kService,
        G_DBUS_SIGNAL_FLAGS_NONE, &onOwnerChanged, this, nullptr);
    // The manager reports jobs to the clients that subscribed and to those that queued them; a
    // manager without the method reports them to everyone.
    ask({ kService, kManagerPath, kManager, "Subscribe" });
}

BusReply UserServiceManager::ask(const MethodCall& call) const
{
    BusReply reply = m_bus.call(call);
    if (reply.unanswered || m_ownerLeft)
        throw Unanswered("The service manager did not answer.");
    return reply;
}

UnitState UserServiceManager::state(const std::string& unit) const
{
    UnitState state;
    const std::string path = unitPath(unit);
    // With no path, every field stays empty, which reads as not installed.
    if (path.empty())
        return state;
    BusReply all = ask({ kService, path.c_str(), kProperties, "GetAll",
        g_variant_new("(s)", "org.freedesktop.systemd1.Unit"), "(a{sv})" });
    // A refused GetAll also leaves the three fields empty.
    if (all.succeeded()) {
        VariantPtr properties(g_variant_get_child_value(all.value.get(), 0));
        state.loadState = stringIn(properties.get(), "LoadState");
        state.activeState = stringIn(properties.get(), "ActiveState");
        state.fileState = stringIn(properties.get(), "UnitFileState");
    }
    if (const char* interface = resultInterfaceOf(unit)) {
        BusReply result = ask({ kService, path.c_str(), kProperties, "Get",
            g_variant_new("(ss)", interface, "Result"), "(v)" });
        if (result.succeeded()) {
            VariantPtr value(g_variant_get_child_value(result.value.get(), 0));
            VariantPtr inner(g_variant_get_variant(value.get()));
            // Only a string result is taken; any other type leaves result empty.
            if (g_variant_is_of_type(inner.get(), G_VARIANT_TYPE_STRING))
                state.result = g_variant_get_string(inner.get(), nullptr);
        }
    }
    return state;
}

// A unit nothing has needed yet is not in the manager's memory; loading it tells whether its
// file exists.
std::string UserServiceManager::unitPath(const std::string& unit) const
{
    // GetUnit is tried first, then LoadUnit. If both refuse, the empty path tells state the unit
    // is unknown.
    for (const char* method : { "GetUnit", "LoadUnit" }) {
        BusReply reply = ask({ kService, kManagerPath, kManager, method,
            g_variant_new("(s)", unit.c_str()), "(o)" });
        if (reply.succeeded())
            return pathOf(reply);
    }
    return {};
}

void UserServiceManager::resetFailed(const std::string& unit) const
{
    // A unit that has not failed has nothing to reset; the manager's refusal changes nothing.
    ask({ kService, kManagerPath, kManager, "ResetFailedUnit",
        g_variant_new("(s)", unit.c_str()) });
}

std::string UserServiceManager::run(UnitJob job, const std::string& unit)
{
    const char* method = job == UnitJob::Stop ? "StopUnit" : "StartUnit";
    // "replace" lets this job take the place of a conflicting one already queued for the unit.
    BusReply reply = ask({ kService, kManagerPath, kManager, method,
        g_variant_new("(ss)", unit.c_str(), "replace"), "(o)" });
    // A refused job fails at once, naming the unit and the manager's message.
    if (!reply.succeeded())
        return unit + ": " + reply.message;
    return waitForJob(pathOf(reply), job, unit);
}

std::string UserServiceManager::waitForJob(
    const std::string& jobPath, UnitJob job, const std::string& unit)
{
    // The test reads the map, so a report stored before this wait began still ends it at once.
    const bool finished = m_bus.deadline().iterateUntil(
        [&] { return m_finishedJobs.contains(jobPath) || m_ownerLeft; });
    const char* verb = job == UnitJob::Stop ? "stopped" : "started";
    // A departed manager is checked first, since its jobs will never be reported.
    if (m_ownerLeft)
        throw Unanswered("The service manager quit before " + unit + " was " + verb + ".");
    if (!finished)
        throw Unanswered("The service manager did not finish with " + unit + " in time.");
    // Empty when the job ended with "done".
    return m_finishedJobs[jobPath];
}

void UserServiceManager::pause(std::chrono::milliseconds duration) const
{
    // Only the manager leaving cuts the pause short; reaching the end of the time is not an error.
    m_bus.deadline().within(duration).iterateUntil([this] { return m_ownerLeft; });
    if (m_ownerLeft)
        throw Unanswered("The service manager quit.");
}

void UserServiceManager::onJobRemoved(GDBusConnection*, const char*, const char*, const char*,
    const char*, GVariant* parameters, gpointer self)
{
    // Signals of another shape are ignored; the job's number is skipped.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uoss)")))
        return;
    const char* jobPath = nullptr;
    const char* unit = nullptr;
    const char* result = nullptr;
    g_variant_get(parameters, "(u&o&s&s)", nullptr, &jobPath, &unit, &result);
    std::string failure;
    // Any result but "done", e.g. "failed", becomes a failure text naming the unit.
    if (std::string_view(result) != "done")
        failure = std::string(unit) + ": the job ended with \"" + result + "\"";
    // Reports of jobs queued by others are stored too; only the path being waited on is read.
    static_cast<UserServiceManager*>(self)->m_finishedJobs[jobPath] = failure;
}

void UserServiceManager::onOwnerChanged(GDBusConnection*, const char*, const char*, const char*,
    const char*, GVariant* parameters, gpointer self)
{
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sss)")))
        return;
    const char* newOwner = nullptr;
    g_variant_get(parameters, "(&s&s&s)", nullptr, nullptr, &newOwner);
    auto* manager = static_cast<UserServiceManager*>(self);
    // The subscription is filtered on kService. Any new owner other than the watched one,
    // including none, counts as leaving.
    if (manager->m_owner != newOwner)
        manager->m_ownerLeft = true;
}

} // namespace tarnwick::system
