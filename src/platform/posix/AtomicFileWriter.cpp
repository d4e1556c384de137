#include "platform/posix/AtomicFileWriter.h"

#include "platform/posix/DescriptorIo.h"
#include "platform/posix/UniqueDescriptor.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

// The temporary file's name, one for each file. Only the holder of the file's lock writes
// it, so a file of that name found by a writer was left by one that died; it goes, and no
// folder is listed to find such leftovers. A name too long for one of its own is cut and
// told apart by a hash of the whole.
std::string temporaryName(const std::string& name)
{
    std::string temporary = "." + name + ".tmp~";
    if (temporary.size() <= NAME_MAX) {
        return temporary;
    }
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    char digits[17] = {};
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return "." + name.substr(0, 200) + "." + digits + ".tmp~";
}

// A name no other writer uses, for when the usual one cannot be freed: another user's
// file may hold it in a folder where only owners remove files.
std::string randomName(const std::string& name)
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
    return "." + name.substr(0, 64) + ".tmp~" + letters;
}

// The name to try at `attempt`: the usual one first, freed of a dead writer's leftover.
std::string candidateName(int folder, const std::string& name, int attempt)
{
    if (attempt > 0) {
        return randomName(name);
    }
    std::string temporary = temporaryName(name);
    unlinkat(folder, temporary.c_str(), 0);
    return temporary;
}

} // namespace

int AtomicFileWriter::writeTemporary(
    int fd, std::span<const std::string_view> content, const struct stat* existing)
{
    std::uint64_t offset = 0;
    for (const std::string_view piece : content) {
        if (const int failure = pwriteAll(fd, piece, offset); failure != 0) {
            return failure;
        }
        offset += piece.size();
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
        temporary = candidateName(folder, name, attempt);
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
        temporary = candidateName(folder, name, attempt);
        const int fd = openat(
            folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd >= 0 ? fd : -errno;
        }
    }
    return -EEXIST;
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
