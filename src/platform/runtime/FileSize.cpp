// Sizes beyond 2 GB on every system: the 64-bit stat on Windows, a 64-bit off_t on 32-bit
// POSIX systems. It must come before the first system header.
#define _FILE_OFFSET_BITS 64

#include "platform/runtime/FileSize.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Separators.h"

#include <sys/stat.h>

#include <string>

namespace tarnwick::rt {

// The C library's stat, as in Dir, rather than std::filesystem: on Windows the latter drags
// the C++ library's streams, code conversions and every locale facet into the statically
// linked program.
std::optional<std::uint64_t> fileSize(TextView path)
{
    if (path.find(u'\0') != TextView::npos)
        return std::nullopt;
    const std::string bytes = toAnsi(toSlashes(path));
    struct stat status { };
    if (stat(bytes.c_str(), &status) != 0 || (status.st_mode & S_IFMT) != S_IFREG)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

} // namespace tarnwick::rt
