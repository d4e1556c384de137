/*
 * Loops over pread and pwrite until the whole length is done. Each pass moves the buffer position
 * and the file offset by what the last call moved.
 */
#include "platform/posix/DescriptorIo.h"

#include <cerrno>
#include <unistd.h>

namespace tarnwick::posix {

int preadAll(int fd, char* into, std::size_t length, std::uint64_t offset)
{
    std::size_t got = 0;
    while (got < length) {
        const ssize_t count
            = ::pread(fd, into + got, length - got, static_cast<off_t>(offset + got));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            // A read of zero means the file ended first: asked for 10 bytes with 6 left, the first
            // read gets 6 and the next gets 0, so the answer is EIO.
            return count < 0 ? errno : EIO;
        }
        got += static_cast<std::size_t>(count);
    }
    return 0;
}

int pwriteAll(int fd, std::string_view bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written
            = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    return 0;
}

} // namespace tarnwick::posix
