#include "platform/posix/AtomicFileWriter.h"

#include "platform/posix/UniqueDescriptor.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

// Temporary names are "<prefix><pid>.<random>"; the pid tells a later writer whether the
// process that made one is gone.
std::string temporaryPrefix(const std::string& name) { return "." + name.substr(0, 64) + ".tmp~"; }

std::string randomLetters()
{
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[10];
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (std::size_t i = 0; i < sizeof bytes; ++i) {
            bytes[i]
                = static_cast<unsigned char>(now >> (i * 6)) ^ static_cast<unsigned char>(rand());
        }
    }
    std::string letters;
    for (const unsigned char byte : bytes) {
        letters += kLetters[byte % kLetters.size()];
    }
    return letters;
}

std::string temporaryName(const std::string& name)
{
    return temporaryPrefix(name) + std::to_string(getpid()) + "." + randomLetters();
}

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

int AtomicFileWriter::writeTemporary(
    int fd, std::span<const std::string_view> content, const struct stat* existing)
{
    for (const std::string_view piece : content) {
        if (!writeAll(fd, piece)) {
            return errno;
        }
    }
    if (existing != nullptr) {
        if (fchmod(fd, existing->st_mode & 07777) != 0) {
            return errno;
        }
        // Only the superuser may give the file back to another owner; others keep theirs.
        [[maybe_unused]] const int owned = fchown(fd, existing->st_uid, existing->st_gid);
    }
    return fsync(fd) == 0 ? 0 : errno;
}

int AtomicFileWriter::linkTemporary(
    int folder, int fd, const std::string& name, std::string& temporary)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = temporaryName(name);
        if (linkat(AT_FDCWD, self.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

int AtomicFileWriter::createNamedTemporary(
    int folder, const std::string& name, mode_t mode, std::string& temporary)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = temporaryName(name);
        const int fd = openat(
            folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd >= 0 ? fd : -errno;
        }
    }
    return -EEXIST;
}

void AtomicFileWriter::removeLeftovers(int folder, const std::string& name)
{
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
    if (dir == nullptr) {
        if (listing >= 0) {
            close(listing);
        }
        return;
    }
    const std::string prefix = temporaryPrefix(name);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view entryName(entry->d_name);
        if (entryName.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const long pid = std::strtol(entry->d_name + prefix.size(), nullptr, 10);
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
    closedir(dir);
}

int AtomicFileWriter::writeUnnamed(int folder, const std::string& name,
    std::span<const std::string_view> content, const struct stat* existing, mode_t mode,
    std::string& temporary)
{
    UniqueDescriptor fd(openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!fd.valid()) {
        return errno == EISDIR || errno == EINVAL ? EOPNOTSUPP : errno;
    }
    int failure = writeTemporary(fd.get(), content, existing);
    if (failure == 0) {
        failure = linkTemporary(folder, fd.get(), name, temporary);
    }
    // Without /proc, naming an unnamed file takes a privilege; the named way still works.
    return failure == ENOENT || failure == EPERM || failure == EXDEV ? EOPNOTSUPP : failure;
}

int AtomicFileWriter::writeNamed(int folder, const std::string& name,
    std::span<const std::string_view> content, const struct stat* existing, mode_t mode,
    std::string& temporary)
{
    const int named = createNamedTemporary(folder, name, mode, temporary);
    if (named < 0) {
        return -named;
    }
    UniqueDescriptor fd(named);
    const int failure = writeTemporary(fd.get(), content, existing);
    if (failure != 0) {
        unlinkat(folder, temporary.c_str(), 0);
    }
    return failure;
}

int AtomicFileWriter::replace(int folder, const std::string& name,
    std::span<const std::string_view> content, const struct stat* existing)
{
    removeLeftovers(folder, name);
    const mode_t mode = existing != nullptr ? S_IRUSR | S_IWUSR : 0666;
    std::string temporary;
    // Unnamed until it is complete, a temporary file cannot be left behind by a crash.
    int failure = writeUnnamed(folder, name, content, existing, mode, temporary);
    if (failure == EOPNOTSUPP) {
        failure = writeNamed(folder, name, content, existing, mode, temporary);
    }
    if (failure != 0) {
        return failure;
    }
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        failure = errno;
        unlinkat(folder, temporary.c_str(), 0);
        return failure;
    }
    // Makes the rename itself durable: without it a crash could bring back the old name.
    fsync(folder);
    return 0;
}

} // namespace tarnwick::posix
