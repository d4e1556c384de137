#include "platform/posix/FileLocation.h"

#include "platform/posix/IniFileError.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

// The kernel's own limit on links followed in one lookup.
constexpr int kMostLinks = 40;

} // namespace

win::DWORD FileLocation::enter(int base, const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder
        = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    m_name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (m_name.empty()) {
        return win::ERROR_ACCESS_DENIED; // a path naming a folder
    }
    // A folder its users may not list (a drop box) still holds files they may write; it is
    // only reached, never read.
    int fd = openat(base, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        fd = openat(base, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    if (fd < 0) {
        return IniFileError::fromErrno(errno, IniFileError::Target::Folder);
    }
    m_folder = UniqueDescriptor(fd);
    return win::ERROR_SUCCESS;
}

win::DWORD FileLocation::resolve(const std::string& path)
{
    if (const win::DWORD error = enter(AT_FDCWD, path); error != win::ERROR_SUCCESS) {
        return error;
    }
    std::string target(PATH_MAX, '\0');
    for (int links = 0; links <= kMostLinks; ++links) {
        const ssize_t length
            = readlinkat(m_folder.get(), m_name.c_str(), target.data(), target.size());
        if (length < 0) {
            // Not a link, or nothing there yet: the name is the file's own.
            return errno == EINVAL || errno == ENOENT
                ? win::ERROR_SUCCESS
                : IniFileError::fromErrno(errno, IniFileError::Target::Folder);
        }
        if (static_cast<std::size_t>(length) == target.size()) {
            return IniFileError::fromErrno(ENAMETOOLONG, IniFileError::Target::Folder);
        }
        // A relative target is taken from the link's own folder, an absolute one as it stands.
        UniqueDescriptor linkFolder = std::move(m_folder);
        if (const win::DWORD error
            = enter(linkFolder.get(), target.substr(0, static_cast<std::size_t>(length)));
            error != win::ERROR_SUCCESS) {
            return error;
        }
    }
    return IniFileError::fromErrno(ELOOP, IniFileError::Target::Folder);
}

} // namespace tarnwick::posix
