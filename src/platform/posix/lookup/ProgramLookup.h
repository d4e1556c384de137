#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

/// Finds a program named without a folder: first in the system folder, as Windows searches
/// its own, then on the search path. Never in the current folder, so a file planted there
/// cannot stand in for a system program.
class ProgramLookup {
public:
    /// The executable in `systemFolder` whose name matches `name` without regard to case (an
    /// exact match first), as Windows matches file names.
    static std::optional<std::string> findInSystemFolder(
        std::string_view name, const std::string& systemFolder);

    /// The first executable regular file called exactly `name` in the absolute folders of
    /// `searchPath` (a PATH value; null means the system's default). Empty and relative
    /// entries, which name the current folder or one below it, are passed over.
    static std::optional<std::string> findOnPath(std::string_view name, const char* searchPath);

    /// True for a regular file the current user may execute.
    static bool isExecutableFile(const std::string& path);
};

} // namespace tarnwick::posix
