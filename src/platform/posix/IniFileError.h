#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::posix {

/// The Windows error codes the profile functions answer for what the file system said.
class IniFileError {
public:
    static constexpr win::DWORD kGenFailure = win::ERROR_GEN_FAILURE;
    static constexpr win::DWORD kDiskFull = win::ERROR_DISK_FULL;
    static constexpr win::DWORD kFilenameTooLong = win::ERROR_FILENAME_EXCED_RANGE;
    static constexpr win::DWORD kFileTooLarge = win::ERROR_FILE_TOO_LARGE;

    enum class Target { File, Folder };
    // ENOENT means a missing file when the file itself was sought, else a missing folder.
    static win::DWORD fromErrno(int error, Target target);
};

} // namespace tarnwick::posix
