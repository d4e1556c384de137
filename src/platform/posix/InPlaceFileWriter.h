#pragma once

#include "platform/posix/RewriteRecord.h"

#include <optional>
#include <span>
#include <string_view>

namespace tarnwick::posix {

/// Rewrites an open file's content through its descriptor, for a file that cannot be
/// replaced because its folder is read-only to this process. The caller holds the file's
/// exclusive lock, which readers wait for. The room the rewrite needs is reserved before a
/// byte changes, so a full disk leaves the file as it was; and a RewriteRecord at the end
/// of the file lets readers find the old content, whole, until the new one is complete,
/// so a rewrite killed at any moment leaves the old content or the new one.
class InPlaceFileWriter {
public:
    struct Rewrite {
        std::string_view current; // the content as the caller read it
        std::optional<RewriteRecord> unfinished; // the record it was read through, if any
        std::size_t kept = 0; // how many of its first bytes stay as they are
        std::span<const std::string_view> rest; // what follows them in the new content
    };

    // Answers 0 or the errno value of the step that failed; on failure the file holds its
    // old content.
    static int rewrite(int fd, const Rewrite& rewrite);

private:
    static int finishUnfinished(int fd, const Rewrite& rewrite);
    static int reserve(int fd, std::uint64_t from, std::uint64_t to);
    static int copyOldBytes(int fd, const Rewrite& rewrite, RewriteRecord& record);
    static int writeNewBytes(int fd, const Rewrite& rewrite);
    static int giveUp(int fd, const Rewrite& rewrite, int failure);
};

} // namespace tarnwick::posix
