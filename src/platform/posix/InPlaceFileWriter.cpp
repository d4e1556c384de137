#include "platform/posix/InPlaceFileWriter.h"

#include <cerrno>
#include <unistd.h>

namespace tarnwick::posix {

int InPlaceFileWriter::overwrite(int fd, std::span<const std::string_view> content)
{
    off_t offset = 0;
    for (std::string_view piece : content) {
        while (!piece.empty()) {
            const ssize_t written = pwrite(fd, piece.data(), piece.size(), offset);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0) {
                return errno;
            }
            piece.remove_prefix(static_cast<std::size_t>(written));
            offset += written;
        }
    }
    if (ftruncate(fd, offset) != 0 || fsync(fd) != 0) {
        return errno;
    }
    return 0;
}

} // namespace tarnwick::posix
