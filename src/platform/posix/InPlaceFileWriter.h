#pragma once

#include <span>
#include <string_view>

namespace tarnwick::posix {

/// Rewrites an open file's content through its descriptor, for where a file cannot be
/// replaced: its folder is read-only, or its name is a symbolic link that must stay one.
/// The caller holds the file's exclusive lock, which readers wait for.
class InPlaceFileWriter {
public:
    // Answers 0 or the errno value of the step that failed.
    static int overwrite(int fd, std::span<const std::string_view> content);
};

} // namespace tarnwick::posix
