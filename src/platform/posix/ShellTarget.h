#pragma once

#include "platform/winapi/WinTypes.h"

#include <string>
#include <string_view>

namespace tarnwick::posix {

enum class ShellTargetKind {
    Program, // an executable file, started directly
    Document, // a file or folder, opened in the desktop's registered program
    Link, // a web address or mail link, opened the same way
    Failed, // nothing to open; failure() tells why
};

/// What a shell target names on this machine, worked out the way the Windows shell would,
/// with Windows separators mapped to POSIX ones.
class ShellTarget {
public:
    /// `workingFolder` is the POSIX folder that relative names are looked up in (empty: the
    /// current folder). A bare program name is looked up in `systemFolder` (empty: none),
    /// then in `searchPath`, a PATH value; never in the working or current folder.
    static ShellTarget resolve(std::string_view file, const std::string& workingFolder,
        const std::string& systemFolder, const char* searchPath);

    /// Turns a Windows path into a POSIX one: every backslash becomes a slash.
    static std::string toPosixPath(std::string_view windowsPath);

    ShellTargetKind kind() const { return m_kind; }
    /// The program's or document's path, or the link with its scheme in lower case.
    const std::string& location() const { return m_location; }
    /// The ShellExecute failure code when kind() is Failed.
    win::HINSTANCE failure() const { return m_failure; }

private:
    ShellTarget(ShellTargetKind kind, std::string location, win::HINSTANCE failure);

    static ShellTarget resolveBareName(const std::string& name, const std::string& workingFolder,
        const std::string& systemFolder, const char* searchPath);
    static bool isLink(std::string_view text);
    static std::string normaliseLink(std::string_view link);
    static ShellTarget resolvePath(const std::string& path);
    static win::HINSTANCE missingPathFailure(int error);

    ShellTargetKind m_kind;
    std::string m_location;
    win::HINSTANCE m_failure;
};

} // namespace tarnwick::posix
