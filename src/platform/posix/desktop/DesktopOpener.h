#pragma once

#include "platform/winapi/WinTypes.h"

#include <string>

namespace tarnwick::posix {

/// Hands documents, folders and links to the program the desktop has registered for them,
/// without waiting for it.
class DesktopOpener {
public:
    /// Opens the file or folder at `path`. Answers win::SHELL_STARTED, or 31 when no
    /// program is registered for its type, or another ShellExecute failure code.
    static win::HINSTANCE openDocument(const std::string& path, const std::string& workingFolder);

    /// Opens a web address or mail link whose scheme is already in lower case.
    static win::HINSTANCE openLink(const std::string& link, const std::string& workingFolder);
};

} // namespace tarnwick::posix
