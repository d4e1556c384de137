#include "platform/posix/IniFile.h"

#include "platform/posix/IniFileError.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/file.h>

namespace tarnwick::posix {

win::DWORD IniFile::open(int folder, const std::string& name, Access access)
{
    m_access = access;
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    UniqueDescriptor fd(::openat(folder, name.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        return IniFileError::fromErrno(errno, IniFileError::Target::File);
    }
    if (::fstat(fd.get(), &m_status) != 0) {
        return IniFileError::fromErrno(errno, IniFileError::Target::File);
    }
    if (!S_ISREG(m_status.st_mode)) {
        return win::ERROR_ACCESS_DENIED;
    }
    m_fd = std::move(fd);
    return win::ERROR_SUCCESS;
}

win::DWORD IniFile::readAll()
{
    while (::flock(m_fd.get(), m_access == Access::Read ? LOCK_SH : LOCK_EX) != 0) {
        if (errno != EINTR) {
            break; // a file system without locks is still read
        }
    }
    std::size_t size = static_cast<std::size_t>(m_status.st_size);
    if (size > kLargestSize) {
        return IniFileError::kFileTooLarge;
    }
    try {
        return readBytes(size);
    } catch (const std::bad_alloc&) {
        m_bytes = std::string();
        return win::ERROR_NOT_ENOUGH_MEMORY;
    }
}

win::DWORD IniFile::readBytes(std::size_t size)
{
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
            if (got > kLargestSize) {
                return IniFileError::kFileTooLarge;
            }
            m_bytes.resize(got + 65536);
        }
    }
    m_bytes.resize(got);
    return win::ERROR_SUCCESS;
}

} // namespace tarnwick::posix
