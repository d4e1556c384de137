#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

/// Replaces a file's whole content so that a reader, or a crash at any moment, finds
/// either the old file or the new one, never a mixture: the content goes to a hidden
/// temporary file in the same folder, is flushed to disk, and is renamed over the file.
/// An existing file keeps its permission bits (and its owner, where allowed); a new one
/// gets the usual bits for new files.
class AtomicFileWriter {
public:
    // Answers 0 or the errno value of the step that failed; on failure nothing changed.
    static int replace(const std::string& path, std::string_view content);
};

} // namespace tarnwick::posix
