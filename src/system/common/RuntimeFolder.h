#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tarnwick::system {

// The user's runtime folder, $XDG_RUNTIME_DIR, where the user bus, the sound servers'
// sockets and our notification slot live. A relative value names no folder at all.
inline std::optional<std::string> runtimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime != '/')
        return std::nullopt;
    return std::string(runtime);
}

} // namespace tarnwick::system
