/*
 * Keeps one line, an owner name and an id, in a file below the runtime folder. idFor reads the id
 * back only for the same owner, and remember replaces the whole line through a file named after
 * the process id. Without a runtime folder nothing is read or written.
 */
#include "system/common/NotificationSlot.h"

#include "system/common/RuntimeFolder.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace tarnwick::system {

std::string NotificationSlot::filePath()
{
    const std::optional<std::string> runtime = runtimeFolder();
    return runtime ? *runtime + "/tarnwick-notification" : std::string();
}

std::uint32_t NotificationSlot::idFor(const std::string& owner)
{
    const std::string path = filePath();
    if (path.empty())
        return 0;
    std::ifstream file(path);
    std::string keptOwner;
    std::uint32_t id = 0;
    // A missing or unreadable file, or a line kept for another owner, gives 0.
    if (!(file >> keptOwner >> id) || keptOwner != owner)
        return 0;
    return id;
}

void NotificationSlot::remember(const std::string& owner, std::uint32_t id)
{
    const std::string path = filePath();
    if (path.empty())
        return;
    // Written aside and renamed, so that two runs at once never leave half a line.
    const std::string temporary = path + "." + std::to_string(::getpid());
    std::ofstream file(temporary, std::ios::trunc);
    file << owner << ' ' << id << '\n';
    file.close();
    if (!file) {
        std::remove(temporary.c_str());
        return;
    }
    // If the rename fails, the old line stays in place and the aside file is removed.
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        std::remove(temporary.c_str());
}

} // namespace tarnwick::system
