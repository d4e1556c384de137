#include "platform/posix/RegistryFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string homeFolder()
{
    std::string home = variable("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid());
            entry != nullptr && entry->pw_dir != nullptr) {
            home = entry->pw_dir;
        }
    }
    return home.empty() ? std::string(".") : home;
}

} // namespace

std::string RegistryFolder::fromEnvironment()
{
    if (std::string folder = variable(kVariable); !folder.empty()) {
        return folder;
    }
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    std::string data = variable("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/') {
        data = homeFolder() + "/.local/share";
    }
    return data + "/tarnwick";
}

} // namespace tarnwick::posix
