#pragma once

#include "system/net/UnitState.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::system {

// The user units that make up one sound server, in the order they are stopped and started.
struct AudioServer {
    std::string name;
    std::vector<std::string> stopOrder;
    std::vector<std::string> startOrder;
    // The server's socket for clients, below the user's runtime folder.
    std::string socket;
};

using UnitStateOf = std::function<UnitState(std::string_view unit)>;

// Picks the sound server this user runs: the one whose units are active, else the one whose
// units are enabled, else the one that is installed. Nothing when neither is installed.
std::optional<AudioServer> findAudioServer(const UnitStateOf& stateOf);

} // namespace tarnwick::system
