#include "platform/posix/InPlaceFileWriter.h"

#include "platform/posix/DescriptorIo.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

int cutTo(int fd, std::uint64_t size)
{
    return ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0 ? 0 : errno;
}

int flush(int fd) { return fdatasync(fd) == 0 ? 0 : errno; }

} // namespace

int InPlaceFileWriter::finishUnfinished(int fd, const Rewrite& rewrite)
{
    // The old bytes go back where they were while the record still stands for them; the
    // cut then removes copy and record together.
    const std::uint64_t kept = rewrite.unfinished->kept;
    if (const int failure = pwriteAll(fd, rewrite.current.substr(kept), kept); failure != 0) {
        return failure;
    }
    if (const int failure = flush(fd); failure != 0) {
        return failure;
    }
    return cutTo(fd, rewrite.current.size());
}

int InPlaceFileWriter::reserve(int fd, std::uint64_t from, std::uint64_t to)
{
    // Allocated past the end without making the file longer: nothing a reader sees changes.
    int failure = 0;
    do {
        failure = fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from),
                      static_cast<off_t>(to - from))
                == 0
            ? 0
            : errno;
    } while (failure == EINTR);
    // Where the file system cannot reserve room, a full disk shows itself while the record
    // still stands for the old content, and the rewrite is undone.
    return failure == EOPNOTSUPP || failure == ENOSYS ? 0 : failure;
}

int InPlaceFileWriter::copyOldBytes(int fd, const Rewrite& rewrite, RewriteRecord& record)
{
    // The record comes first: from then on readers take the old content from it.
    if (const int failure = pwriteAll(fd, record.encode(), record.recordAt()); failure != 0) {
        return failure;
    }
    const std::string_view old = rewrite.current.substr(rewrite.kept);
    if (const int failure = pwriteAll(fd, old, record.copyAt); failure != 0) {
        return failure;
    }
    if (const int failure = flush(fd); failure != 0) {
        return failure;
    }
    record.stage = RewriteRecord::Stage::Copied;
    const char letter = RewriteRecord::stageLetter(record.stage);
    if (const int failure = pwriteAll(
            fd, std::string_view(&letter, 1), record.recordAt() + RewriteRecord::stageOffset());
        failure != 0) {
        return failure;
    }
    return flush(fd);
}

int InPlaceFileWriter::writeNewBytes(int fd, const Rewrite& rewrite)
{
    std::uint64_t offset = rewrite.kept;
    for (const std::string_view piece : rewrite.rest) {
        if (const int failure = pwriteAll(fd, piece, offset); failure != 0) {
            return failure;
        }
        offset += piece.size();
    }
    return flush(fd);
}

int InPlaceFileWriter::giveUp(int fd, const Rewrite& rewrite, int failure)
{
    // The old bytes are put back and the file cut to its old size; where even that fails,
    // the record still leads readers to the old content.
    const std::string_view old = rewrite.current.substr(rewrite.kept);
    if (pwriteAll(fd, old, rewrite.kept) == 0 && flush(fd) == 0) {
        cutTo(fd, rewrite.current.size());
    }
    return failure;
}

int InPlaceFileWriter::rewrite(int fd, const Rewrite& rewrite)
{
    if (rewrite.unfinished) {
        if (const int failure = finishUnfinished(fd, rewrite); failure != 0) {
            return failure;
        }
    }
    std::uint64_t newSize = rewrite.kept;
    for (const std::string_view piece : rewrite.rest) {
        newSize += piece.size();
    }
    const std::uint64_t oldSize = rewrite.current.size();
    // The copy lies past both the old and the new content, so writing either leaves it whole.
    RewriteRecord record { rewrite.kept, oldSize, std::max(oldSize, newSize),
        RewriteRecord::Stage::Copying };
    const std::uint64_t end = record.recordAt() + RewriteRecord::kSize;
    if (const int failure = reserve(fd, oldSize, end); failure != 0) {
        return failure;
    }
    if (const int failure = copyOldBytes(fd, rewrite, record); failure != 0) {
        cutTo(fd, oldSize);
        return failure;
    }
    if (const int failure = writeNewBytes(fd, rewrite); failure != 0) {
        return giveUp(fd, rewrite, failure);
    }
    // The one step that makes the new content count: copy and record go with the cut.
    return cutTo(fd, newSize);
}

} // namespace tarnwick::posix
