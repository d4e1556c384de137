#include "platform/posix/RegistryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <glib.h>

namespace tarnwick::posix {

std::string RegistryFolder::fromEnvironment()
{
    if (const char* folder = std::getenv(kVariable); folder != nullptr && *folder != '\0') {
        return folder;
    }
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const bool relative = dataHome != nullptr && *dataHome != '\0' && *dataHome != '/';
    const std::filesystem::path data = relative
        ? std::filesystem::path(g_get_home_dir()) / ".local" / "share"
        : std::filesystem::path(g_get_user_data_dir());
    return (data / "tarnwick").string();
}

} // namespace tarnwick::posix
