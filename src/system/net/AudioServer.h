#pragma once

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
};

using UnitInstalled = std::function<bool(std::string_view unit)>;

// Picks the sound server this user's manager can run, or nothing when neither is installed.
std::optional<AudioServer> findAudioServer(const UnitInstalled& isInstalled);

} // namespace tarnwick::system
