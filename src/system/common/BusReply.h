#pragma once

#include "system/common/GlibHandles.h"

#include <string>

namespace tarnwick::system {

// The answer to one method call: either a reply or the D-Bus error that came instead.
struct BusReply {
    VariantPtr value;
    std::string errorName;
    std::string message;
    // No answer came: the call timed out, or the bus or the service went away before
    // answering. The service may be there and stuck; it is not known to be absent.
    bool unanswered = false;

    bool succeeded() const { return value != nullptr; }

    // True when nobody on the bus serves the call: the service, its object or the method is
    // missing, or it could not be activated. A caller may then try another service; any other
    // error is the service's own answer and must not be routed around.
    bool meansAbsent() const;

    void takeError(GError* error);
};

} // namespace tarnwick::system
