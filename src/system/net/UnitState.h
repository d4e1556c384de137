#pragma once

#include <string>

namespace tarnwick::system {

// What the service manager says of one unit.
struct UnitState {
    std::string loadState; // "loaded" when its file is there; "not-found", "masked", ...
    std::string activeState; // "active", "inactive", "failed", ...
    std::string fileState; // "enabled", "disabled", "static", ...
    std::string result; // how it last ended: "success", "exit-code", "start-limit-hit", ...

    bool isInstalled() const { return loadState == "loaded"; }
    bool isActive() const;
    bool isEnabled() const;
    bool isRunning() const { return activeState == "active"; }
};

} // namespace tarnwick::system
