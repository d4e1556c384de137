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

std::string UnitState::describe() const
{
    std::string text = activeState.empty() ? "in an unknown state" : activeState;
    if (!result.empty() && result != "success")
        text += " (" + result + ")";
    return text;
}

} // namespace tarnwick::system
