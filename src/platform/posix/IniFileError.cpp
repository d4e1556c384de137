/*
 * Translates an errno from opening, reading or writing an INI file into a Windows error code.
 * Values not listed become ERROR_GEN_FAILURE.
 */
#include "platform/posix/IniFileError.h"

#include <cerrno>

namespace tarnwick::posix {

win::DWORD IniFileError::fromErrno(int error, Target target)
{
    switch (error) {
    case ENOENT:
        return target == Target::File ? win::ERROR_FILE_NOT_FOUND : win::ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
        return win::ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    // This also covers O_NOFOLLOW meeting a link, which reports ELOOP.
    case ELOOP:
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
        return win::ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
        return win::ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return win::ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return win::ERROR_NOT_ENOUGH_MEMORY;
    case EFBIG:
        return win::ERROR_FILE_TOO_LARGE;
    default:
        return win::ERROR_GEN_FAILURE;
    }
}

} // namespace tarnwick::posix
