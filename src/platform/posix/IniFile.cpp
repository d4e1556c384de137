/*
 * Opens an INI file relative to a folder descriptor and reads its whole content into memory. Both
 * open and create end in take, which stats the new descriptor and keeps it only for a regular
 * file. lock takes a shared or exclusive lock, chosen by the access given to open or create.
 * readAll then reads the current bytes, or rebuilds the earlier content when a rewrite record is
 * found. The expected order is open or create, then lock, then readAll.
 */
#include "platform/posix/IniFile.h"

#include "platform/posix/DescriptorIo.h"
#include "platform/posix/IniFileError.h"

#include <cerrno>
#include <fcntl.h>
#include <new>

namespace tarnwick::posix {

namespace {

// O_NONBLOCK stops the open of a FIFO from waiting for its other end; take then refuses anything
// that is not a regular file.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

} // namespace

win::DWORD IniFile::open(int folder, const std::string& name, Access access)
{
    m_access = access;
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    UniqueDescriptor fd(::openat(folder, name.c_str(), mode | kOpenFlags));
    if (!fd.valid()) {
        return IniFileError::fromErrno(errno, IniFileError::Target::File);
    }
    return take(std::move(fd));
}

win::DWORD IniFile::create(int folder, const std::string& name)
{
    m_access = Access::Update;
    UniqueDescriptor fd(
        ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | kOpenFlags, 0666));
    if (!fd.valid()) {
        return errno == EEXIST ? win::ERROR_FILE_EXISTS
                               : IniFileError::fromErrno(errno, IniFileError::Target::Folder);
    }
    return take(std::move(fd));
}

win::DWORD IniFile::take(UniqueDescriptor fd)
{
    // The descriptor is stat'ed rather than the path, so m_status describes the very file opened,
    // even if the name changes afterwards.
    if (::fstat(fd.get(), &m_status) != 0) {
        return IniFileError::fromErrno(errno, IniFileError::Target::File);
    }
    if (!S_ISREG(m_status.st_mode)) {
        return win::ERROR_ACCESS_DENIED;
    }
    // m_fd is set only after both checks pass, so isOpen stays false after a refusal.
    m_fd = std::move(fd);
    return win::ERROR_SUCCESS;
}

FileLock::Outcome IniFile::lock(
    LockWait::Deadline deadline, const std::function<bool()>& stillWanted)
{
    const auto mode = m_access == Access::Read ? FileLock::Mode::Shared : FileLock::Mode::Exclusive;
    return FileLock::take(m_fd.get(), mode, deadline, stillWanted);
}

bool IniFile::isNamed(int folder, const std::string& name) const
{
    struct stat named { };
    // AT_SYMLINK_NOFOLLOW compares a name that is now a link as the link itself, which never
    // matches the opened file.
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && named.st_dev == m_status.st_dev && named.st_ino == m_status.st_ino;
}

win::DWORD IniFile::readAll()
{
    try {
        m_unfinished
            = RewriteRecord::find(m_fd.get(), static_cast<std::uint64_t>(m_status.st_size));
        return m_unfinished ? readUnfinished(*m_unfinished)
                            : readWhole(static_cast<std::size_t>(m_status.st_size));
    } catch (const std::bad_alloc&) {
        // The partly filled buffer is dropped, so bytes() never shows a partial read.
        m_bytes = std::string();
        return win::ERROR_NOT_ENOUGH_MEMORY;
    }
}

win::DWORD IniFile::readUnfinished(const RewriteRecord& record)
{
    if (record.oldSize > kLargestSize) {
        return win::ERROR_FILE_TOO_LARGE;
    }
    m_bytes.resize(static_cast<std::size_t>(record.oldSize));
    // The old content is read in two parts: the first `kept` bytes from offset 0, then the
    // remaining oldSize - kept bytes from `rest`, which is copyAt once the stage is Copied and
    // kept otherwise.
    const std::uint64_t rest
        = record.stage == RewriteRecord::Stage::Copied ? record.copyAt : record.kept;
    const auto kept = static_cast<std::size_t>(record.kept);
    int failure = preadAll(m_fd.get(), m_bytes.data(), kept, 0);
    if (failure == 0) {
        failure = preadAll(m_fd.get(), m_bytes.data() + kept, m_bytes.size() - kept, rest);
    }
    return failure == 0 ? win::ERROR_SUCCESS
                        : IniFileError::fromErrno(failure, IniFileError::Target::File);
}

win::DWORD IniFile::readWhole(std::size_t size)
{
    if (size > kLargestSize) {
        return win::ERROR_FILE_TOO_LARGE;
    }
    // One byte more than expected shows whether the file grew since it was looked at.
    m_bytes.resize(size + 1);
    std::size_t got = 0;
    for (;;) {
        const ssize_t count = ::pread(
            m_fd.get(), m_bytes.data() + got, m_bytes.size() - got, static_cast<off_t>(got));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return IniFileError::fromErrno(errno, IniFileError::Target::File);
        }
        got += static_cast<std::size_t>(count);
        if (got < m_bytes.size()) {
            break; // a regular file reads short only at its end
        }
        if (got == m_bytes.size()) {
            // A file that keeps growing is refused once it passes the limit, rather than filling
            // memory.
            if (got > kLargestSize) {
                return win::ERROR_FILE_TOO_LARGE;
            }
            m_bytes.resize(got + 65536);
        }
    }
    m_bytes.resize(got);
    return win::ERROR_SUCCESS;
}

} // namespace tarnwick::posix
