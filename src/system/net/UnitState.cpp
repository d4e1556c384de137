#include "system/net/UnitState.h"

namespace tarnwick::system {

// A unit on its way up counts: the server is the one being brought up.
bool UnitState::isActive() const
{
    return activeState == "active" || activeState == "activating" || activeState == "reloading";
}

bool UnitState::isEnabled() const
{
    return fileState == "enabled" || fileState == "enabled-runtime" || fileState == "linked"
        || fileState == "linked-runtime";
}

} // namespace tarnwick::system
