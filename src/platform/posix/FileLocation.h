#pragma once

#include "platform/posix/UniqueDescriptor.h"
#include "platform/winapi/WinTypes.h"

#include <string>

namespace tarnwick::posix {

/// Where a path leads: the folder that holds the file, and the file's name in it. A symbolic
/// link in the last step is followed as the kernel's open follows it (a dangling link leads
/// to where it points), so that writers who reach one file by different paths meet in the
/// one folder that really holds it, and replace the file there.
class FileLocation {
public:
    // 0, or the Windows error code for a path that leads nowhere a file could be.
    win::DWORD resolve(const std::string& path);

    int folder() const { return m_folder.get(); }
    const std::string& name() const { return m_name; }

private:
    // Opens `path`, relative to `base`, as m_folder; `name` becomes the file's name in it.
    win::DWORD enter(int base, const std::string& path);

    UniqueDescriptor m_folder;
    std::string m_name;
};

} // namespace tarnwick::posix
