#include "platform/posix/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

std::atomic<unsigned> g_counter { 0 };

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable: without it a crash could bring back the old name.
void syncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

} // namespace

int AtomicFileWriter::replace(const std::string& path, std::string_view content)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder
        = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);

    struct stat existing { };
    const bool exists = stat(path.c_str(), &existing) == 0;

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = (slash == std::string::npos ? std::string() : folder + "/") + "." + base
            + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(g_counter++);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
            exists ? S_IRUSR | S_IWUSR : 0666);
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
    }
    if (fd < 0) {
        return EEXIST;
    }

    bool done = writeAll(fd, content) && fsync(fd) == 0;
    if (done && exists) {
        done = fchmod(fd, existing.st_mode & 07777) == 0;
        // Only the superuser may give the file back to another owner; others keep theirs.
        [[maybe_unused]] const int owned = fchown(fd, existing.st_uid, existing.st_gid);
    }
    int failure = done ? 0 : errno;
    if (close(fd) != 0 && done) {
        done = false;
        failure = errno;
    }
    if (done && rename(temporary.c_str(), path.c_str()) != 0) {
        done = false;
        failure = errno;
    }
    if (!done) {
        unlink(temporary.c_str());
        return failure;
    }
    syncFolder(folder);
    return 0;
}

} // namespace tarnwick::posix
