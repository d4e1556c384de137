#pragma once

#include <string>
#include <vector>

namespace tarnwick::system {

// The command line of the first sound device view found in PATH's absolute folders, with its
// full path first; empty when the desktop has none.
std::vector<std::string> findSoundDeviceView();

} // namespace tarnwick::system
