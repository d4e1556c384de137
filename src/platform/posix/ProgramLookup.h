#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

/// Finds a program named without a folder the way the system's own launcher would, but
/// exactly: the name as given, no added endings and no change of case.
class ProgramLookup {
public:
    /// The first executable regular file called `name` in the folders of `searchPath`
    /// (a PATH value; null means the system's default). An empty folder entry is the
    /// current folder.
    static std::optional<std::string> findOnPath(std::string_view name, const char* searchPath);

    /// True for a regular file the current user may execute.
    static bool isExecutableFile(const std::string& path);
};

} // namespace tarnwick::posix
