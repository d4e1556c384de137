#pragma once

#include "system/common/BusReply.h"
#include "system/common/GlibHandles.h"

#include <string>

namespace tarnwick::system {

enum class BusKind { Session, System };

struct MethodCall {
    const char* service;
    const char* path;
    const char* interface;
    const char* method;
    // Floating references are taken over by the call; null means no arguments.
    GVariant* arguments = nullptr;
    const char* replyType = "()";
};

// A private connection to the session or the system bus, found the way every D-Bus client
// finds it (the DBUS_*_BUS_ADDRESS variables first).
class BusConnection {
public:
    explicit BusConnection(BusKind kind);

    bool isOpen() const { return m_connection != nullptr; }
    const std::string& openFailure() const { return m_openFailure; }
    GDBusConnection* get() const { return m_connection.get(); }

    BusReply call(const MethodCall& call, int timeoutMs = -1) const;
    bool nameHasOwner(const char* name) const;

private:
    ConnectionPtr m_connection;
    std::string m_openFailure;
};

} // namespace tarnwick::system
