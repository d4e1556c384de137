#pragma once

#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace tarnwick::posix {

/// Replaces a file's whole content so that a reader, or a crash at any moment, finds
/// either the old file or the new one, never a mixture: the content goes to a temporary
/// file in the same folder, is flushed to disk, and is renamed over the file. The
/// temporary file has no name while it is written where the file system allows it, and
/// an unpredictable one otherwise; what a killed writer left behind is removed by the
/// next one. An existing file keeps its permission bits (and its owner, where allowed);
/// a new one gets the usual bits for new files.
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
    static void removeLeftovers(int folder, const std::string& name);
};

} // namespace tarnwick::posix
