/*
 * Judges whether the file is writable from one class of its permission bits: the owner's bits for
 * the owner, else the group's bits for a member of its group, else the bits for others.
 */
#include "platform/posix/FilePermission.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarnwick::posix {

namespace {

bool inGroup(gid_t group)
{
    if (group == getegid()) {
        return true;
    }
    // getgroups with a count of 0 answers how many supplementary groups there are; none, or a
    // failure, means the process is not a member.
    const int count = getgroups(0, nullptr);
    if (count <= 0) {
        return false;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i) {
        if (groups[static_cast<std::size_t>(i)] == group) {
            return true;
        }
    }
    return false;
}

} // namespace

FilePermission::State FilePermission::ofFile(const std::string& path)
{
    struct stat info { };
    if (stat(path.c_str(), &info) != 0) {
        return (errno == ENOENT || errno == ENOTDIR) ? State::Missing : State::Unreachable;
    }
    return ofStatus(info);
}

FilePermission::State FilePermission::ofStatus(const struct stat& info)
{
    // The class found decides alone: a file with mode 0446 owned by this user is ReadOnly, though
    // others may write it.
    mode_t bit = S_IWOTH;
    if (info.st_uid == geteuid()) {
        bit = S_IWUSR;
    } else if (inGroup(info.st_gid)) {
        bit = S_IWGRP;
    }
    return (info.st_mode & bit) != 0 ? State::Writable : State::ReadOnly;
}

} // namespace tarnwick::posix
