#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::posix {

/// The Windows error codes the profile functions answer for what the file system said.
class IniFileError {
public:
    enum class Target { File, Folder };
    // ENOENT means a missing file when the file itself was sought, else a missing folder.
    static win::DWORD fromErrno(int error, Target target);
};

} // namespace tarnwick::posix
