/*
 * Opens a private connection to one bus and makes calls on it, with every wait bounded by the
 * run's deadline. The constructor resolves the address. open() then starts an asynchronous connect
 * and spins the main context until the callback marks the shared PendingOpen finished or the time
 * is up. Calls are synchronous, with timeouts from the same deadline, and their errors go into a
 * BusReply for callers to classify.
 */
#include "system/common/BusConnection.h"

#include "system/common/BusAddress.h"

#include <memory>

namespace tarnwick::system {

namespace {

std::optional<std::string> addressOf(BusKind kind)
{
    switch (kind) {
    case BusKind::Session:
        return BusAddress::session();
    case BusKind::User:
        return BusAddress::user();
    case BusKind::System:
        return BusAddress::system();
    }
    // Reached only for a value outside the enum's three kinds.
    return std::nullopt;
}

const char* nameOf(BusKind kind)
{
    switch (kind) {
    case BusKind::Session:
        return "session bus";
    case BusKind::User:
        return "user bus";
    case BusKind::System:
        return "system bus";
    }
    return "bus";
}

// Shared between the open and its callback, which may come after the open gave up waiting.
struct PendingOpen {
    ConnectionPtr connection;
    ErrorPtr error;
    bool finished = false;
};

void onOpened(GObject*, GAsyncResult* result, gpointer data)
{
    // The callback owns the heap shared_ptr passed as user data and frees it on return. The
    // PendingOpen lives while either side holds it, so a callback arriving after open() stopped
    // waiting still writes into a live object.
    std::unique_ptr<std::shared_ptr<PendingOpen>> pending(
        static_cast<std::shared_ptr<PendingOpen>*>(data));
    GError* rawError = nullptr;
    (*pending)->connection.reset(g_dbus_connection_new_for_address_finish(result, &rawError));
    (*pending)->error.reset(rawError);
    (*pending)->finished = true;
}

} // namespace

BusConnection::BusConnection(BusKind kind, const Deadline& deadline)
    : m_deadline(deadline)
{
    const std::optional<std::string> address = addressOf(kind);
    if (!address) {
        m_openFailure = std::string("no ") + nameOf(kind) + " is running";
        return;
    }
    m_address = *address;
    open(*address);
    if (m_didNotAnswer)
        m_openFailure = std::string("the ") + nameOf(kind) + " did not answer";
}

void BusConnection::open(const std::string& address)
{
    const auto flags
        = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
            | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    auto pending = std::make_shared<PendingOpen>();
    GCancellable* cancellable = g_cancellable_new();
    g_dbus_connection_new_for_address(address.c_str(), flags, nullptr, cancellable, &onOpened,
        new std::shared_ptr<PendingOpen>(pending));
    const bool finished
        = m_deadline.within(kCallCap).iterateUntil([&pending] { return pending->finished; });
    // On a timeout the attempt is cancelled, and whatever the callback later stores is dropped
    // with the last reference.
    if (!finished) {
        g_cancellable_cancel(cancellable);
        m_didNotAnswer = true;
    } else if (pending->connection) {
        m_connection = std::move(pending->connection);
    } else {
        // A null connection from the finish call comes with its error set, so that error's message
        // is the failure.
        m_openFailure = pending->error->message;
    }
    g_object_unref(cancellable);
}

BusReply BusConnection::call(const MethodCall& call) const
{
    BusReply reply;
    GError* rawError = nullptr;
    reply.value.reset(g_dbus_connection_call_sync(m_connection.get(), call.service, call.path,
        call.interface, call.method, call.arguments, G_VARIANT_TYPE(call.replyType),
        G_DBUS_CALL_FLAGS_NONE, m_deadline.timeoutMs(kCallCap), nullptr, &rawError));
    ErrorPtr error(rawError);
    if (error)
        reply.takeError(error.get());
    return reply;
}

std::optional<std::string> BusConnection::nameOwner(const char* name) const
{
    BusReply reply = call({ "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetNameOwner", g_variant_new("(s)", name), "(s)" });
    // A timeout or a lost bus gives nothing. Any error answer, such as no owner for the name,
    // counts as nobody owning it.
    if (reply.unanswered)
        return std::nullopt;
    if (!reply.succeeded())
        return std::string();
    const char* owner = nullptr;
    g_variant_get(reply.value.get(), "(&s)", &owner);
    return std::string(owner);
}

} // namespace tarnwick::system
