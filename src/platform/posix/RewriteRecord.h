#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

/// What a rewrite in place keeps at the end of its file while it works, past the content,
/// so that if it dies at any moment, readers and the next writer still find the content
/// as it was. The first `kept` bytes are never changed; the old bytes after them stay in
/// place until a copy of them at `copyAt` is complete (stage Copying), and are taken from
/// that copy once the rewrite may overwrite them (stage Copied). Cutting the file to its
/// new size removes copy and record at once, which is the moment the new content counts.
struct RewriteRecord {
    enum class Stage { Copying, Copied };

    std::uint64_t kept = 0;
    std::uint64_t oldSize = 0;
    std::uint64_t copyAt = 0;
    Stage stage = Stage::Copying;

    // The record is one comment line of fixed length.
    static constexpr std::size_t kSize = 128;

    std::uint64_t copySize() const { return oldSize - kept; }
    // Where the record lies in its file, and where in the record the stage's letter is.
    std::uint64_t recordAt() const { return copyAt + copySize(); }
    static std::size_t stageOffset();
    static char stageLetter(Stage stage);

    std::string encode() const;
    // The record that ends a file of `fileSize` bytes, whose last kSize bytes are `tail`;
    // nothing when the file ends otherwise or the record does not fit the file.
    static std::optional<RewriteRecord> decode(std::string_view tail, std::uint64_t fileSize);
    // Reads the end of an open file for its record.
    static std::optional<RewriteRecord> find(int fd, std::uint64_t fileSize);
};

} // namespace tarnwick::posix
