#pragma once

#include "platform/posix/FileLock.h"
#include "platform/posix/RewriteRecord.h"
#include "platform/posix/UniqueDescriptor.h"
#include "platform/winapi/WinTypes.h"

#include <functional>
#include <optional>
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
    // Makes the file, empty, for an update; ERROR_FILE_EXISTS when another process made it first.
    win::DWORD create(int folder, const std::string& name);
    // The file's lock: shared to read, exclusive to update, since a file in a read-only
    // folder is rewritten in place.
    FileLock::Outcome lock(
        LockWait::Deadline deadline, const std::function<bool()>& stillWanted = nullptr);
    // Whether `name` in `folder` still names this file, which a writer may have replaced.
    bool isNamed(int folder, const std::string& name) const;
    // The whole content; for a file whose rewrite in place died, the content it had.
    win::DWORD readAll();

    bool isOpen() const { return m_fd.valid(); }
    int descriptor() const { return m_fd.get(); }
    const struct stat& status() const { return m_status; }
    const std::string& bytes() const { return m_bytes; }
    std::string takeBytes() { return std::move(m_bytes); }
    // The record the content was read through, when a rewrite in place did not finish.
    const std::optional<RewriteRecord>& unfinished() const { return m_unfinished; }

private:
    win::DWORD take(UniqueDescriptor fd);
    win::DWORD readWhole(std::size_t size);
    win::DWORD readUnfinished(const RewriteRecord& record);

    UniqueDescriptor m_fd;
    Access m_access = Access::Read;
    struct stat m_status { };
    std::string m_bytes;
    std::optional<RewriteRecord> m_unfinished;
};

} // namespace tarnwick::posix
