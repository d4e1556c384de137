#pragma once

#include "support/TempFolder.h"

#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace tarnwick::testing {

/// Mounts a memory file system of `size` (as the "size=" option of tmpfs takes it) on
/// `mountPoint`, in a mount namespace of the calling process's own: call it in a child
/// process made for the test. False where no file system can be mounted here.
inline bool mountSmallFileSystem(const std::string& mountPoint, const std::string& size)
{
    const bool root = geteuid() == 0;
    const uid_t user = getuid(); // read before a user namespace maps it away
    if (unshare(root ? CLONE_NEWNS : (CLONE_NEWUSER | CLONE_NEWNS)) != 0)
        return false;
    if (!root) {
        TempFolder::write("/proc/self/setgroups", "deny");
        TempFolder::write("/proc/self/uid_map", "0 " + std::to_string(user) + " 1");
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 && root)
        return false;
    return mount("tarnwick", mountPoint.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

} // namespace tarnwick::testing
