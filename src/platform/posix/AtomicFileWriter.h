#pragma once

#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace tarnwick::posix {

/// Replaces a file's whole content so that a reader, or a crash at any moment, finds
/// either the old file or the new one, never a mixture: the content goes to a temporary
/// file in the same folder, is flushed to disk, and is renamed over the file. The
/// temporary file has no name while it is written where the file system allows it. The
/// caller holds the file's lock, so the name it then gets is the file's own temporary
/// name, which the next writer frees if a killed one left it behind. An existing file
/// keeps its permission bits (and its owner, where allowed); a new one gets the usual
/// bits for new files.
class AtomicFileWriter {
public:
    // `content` is written as the concatenation of its pieces. Answers 0 or the errno
    // value of the step that failed; on failure nothing changed.
    static int replace(int folder, const std::string& name,
        std::span<const std::string_view> content, const struct stat* existing);

private:
    // Each answers 0 with `temporary` naming the complete file, or an errno value; the
    // unnamed way answers EOPNOTSUPP where the file system or the system cannot take it.
    static int writeUnnamed(int folder, const std::string& name,
        std::span<const std::string_view> content, const struct stat* existing, mode_t mode,
        std::string& temporary);
    static int writeNamed(int folder, const std::string& name,
        std::span<const std::string_view> content, const struct stat* existing, mode_t mode,
        std::string& temporary);
    static int writeTemporary(
        int fd, std::span<const std::string_view> content, const struct stat* existing);
    static int linkTemporary(int folder, int fd, const std::string& name, std::string& temporary);
    static int createNamedTemporary(
        int folder, const std::string& name, mode_t mode, std::string& temporary);
};

} // namespace tarnwick::posix
