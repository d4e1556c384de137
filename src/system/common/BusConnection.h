#pragma once

#include "system/common/BusReply.h"
#include "system/common/Deadline.h"
#include "system/common/GlibHandles.h"

#include <chrono>
#include <optional>
#include <string>

namespace tarnwick::system {

enum class BusKind { Session, User, System };

struct MethodCall {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
    // Floating references are taken over by the call; null means no arguments.
    GVariant* arguments = nullptr;
    const char* replyType = "()";
};

// A private connection to one bus. Opening it and every call on it are cut at the run's
// deadline: a bus daemon that accepts connections but never answers (a stopped one) makes
// the connection fail, never hang.
class BusConnection {
public:
    // How long one call may take at most; a shorter deadline of the run cuts it sooner.
    static constexpr std::chrono::milliseconds kCallCap { 10000 };

    BusConnection(BusKind kind, const Deadline& deadline);

    bool isOpen() const { return m_connection != nullptr; }
    // Why the bus could not be opened; didNotAnswer() tells a silent bus from a missing one.
    const std::string& openFailure() const { return m_openFailure; }
    bool didNotAnswer() const { return m_didNotAnswer; }
    const std::string& address() const { return m_address; }
    GDBusConnection* get() const { return m_connection.get(); }
    const Deadline& deadline() const { return m_deadline; }

    BusReply call(const MethodCall& call) const;
    // The unique name that owns a well-known one: empty when nobody does, nothing when the
    // bus did not say.
    std::optional<std::string> nameOwner(const char* name) const;

private:
    void open(const std::string& address);

    Deadline m_deadline;
    std::string m_address;
    ConnectionPtr m_connection;
    std::string m_openFailure;
    bool m_didNotAnswer = false;
};

} // namespace tarnwick::system
