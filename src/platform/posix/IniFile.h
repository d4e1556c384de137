#pragma once

#include "platform/posix/UniqueDescriptor.h"
#include "platform/win/WinTypes.h"

#include <string>
#include <sys/stat.h>

namespace tarnwick::posix {

/// One INI file, opened as the kernel's open treats its path (symbolic links included)
/// and from then on known only by its descriptor. Only regular files are read: the open
/// never blocks, so a FIFO or a device is refused at once rather than hanging the caller.
class IniFile {
public:
    // Files above this size are refused with 223 (ERROR_FILE_TOO_LARGE): an INI file is
    // read whole into memory at every call.
    static constexpr std::size_t kLargestSize = 128u * 1024 * 1024;

    enum class Access { Read, Update };

    // `folder` is a descriptor of the folder `name` is relative to, or AT_FDCWD.
    win::DWORD open(int folder, const std::string& name, Access access);
    // The whole file, read under a shared lock (an exclusive one for an update), since a
    // file in a read-only folder is rewritten in place.
    win::DWORD readAll();

    bool isOpen() const { return m_fd.valid(); }
    int descriptor() const { return m_fd.get(); }
    const struct stat& status() const { return m_status; }
    const std::string& bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }

private:
    win::DWORD readBytes(std::size_t size);

    UniqueDescriptor m_fd;
    Access m_access = Access::Read;
    struct stat m_status { };
    std::string m_bytes;
};

} // namespace tarnwick::posix
