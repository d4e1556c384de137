#include "platform/posix/RegistryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tarnwick::posix {

namespace {

// A folder named by the environment counts only as an absolute path, as the XDG rules
// say of their variables: an empty or relative one would put the store wherever the
// program happens to be started.
const char* absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

// The user's home: $HOME when it is usable, else the one the user database gives.
std::filesystem::path homeFolder()
{
    if (const char* home = absoluteVariable("HOME")) {
        return home;
    }
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return "/";
}

} // namespace

std::string RegistryFolder::fromEnvironment()
{
    if (const char* folder = std::getenv(kVariable); folder != nullptr && *folder != '\0') {
        return folder;
    }
    const char* dataHome = absoluteVariable("XDG_DATA_HOME");
    const std::filesystem::path data
        = dataHome != nullptr ? std::filesystem::path(dataHome) : homeFolder() / ".local" / "share";
    return (data / "tarnwick").string();
}

} // namespace tarnwick::posix
