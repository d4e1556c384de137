#pragma once

#include <string>
#include <sys/stat.h>

namespace tarnwick::posix {

/// Whether this process may change a file, judged by the file's own permission bits.
/// The bits decide even for the superuser, so that a store or INI file marked read-only
/// stays read-only for everyone, as a read-only file does on Windows.
class FilePermission {
public:
    enum class State { Writable, ReadOnly, Missing, Unreachable };

    static State ofFile(const std::string& path);
    // For a file already open: its status as fstat gave it.
    static State ofStatus(const struct stat& info);
};

} // namespace tarnwick::posix
