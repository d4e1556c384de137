#pragma once

#include "platform/win/WinTypes.h"

namespace tarnwick::posix {

/// The Windows error codes the profile functions answer for what the file system said.
class IniFileError {
public:
    static constexpr win::DWORD kGenFailure = win::ERROR_GEN_FAILURE;
    static constexpr win::DWORD kDiskFull = 112;
    static constexpr win::DWORD kFilenameTooLong = 206;
    static constexpr win::DWORD kFileTooLarge = 223;

    enum class Target { File, Folder };
    // ENOENT means a missing file when the file itself was sought, else a missing folder.
    static win::DWORD fromErrno(int error, Target target);
};

} // namespace tarnwick::posix
