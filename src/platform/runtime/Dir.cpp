#include "platform/runtime/Dir.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Separators.h"

#include <sys/stat.h>

#include <string>

namespace tarnwick::rt {

namespace {

// The attribute bits that widen the search beyond ordinary files.
constexpr std::int32_t kHidden = 2;
constexpr std::int32_t kFolder = 16;

bool isHiddenName(TextView name) { return !name.empty() && name.front() == u'.'; }

bool kindWanted(unsigned mode, std::int32_t attributes)
{
    if ((mode & S_IFMT) == S_IFREG)
        return true;
    return (attributes & kFolder) != 0 && (mode & S_IFMT) == S_IFDIR;
}

} // namespace

Text Dir(TextView path, std::int32_t attributes)
{
    if (path.find(u'\0') != TextView::npos)
        throw RuntimeError(ErrorNumber::BadFileName);
    const Text unixPath = toSlashes(path);

    const TextView name = TextView(unixPath).substr(unixPath.find_last_of(u'/') + 1);
    if (name.empty() || name == u"." || name == u"..")
        return {};
    if (isHiddenName(name) && (attributes & kHidden) == 0)
        return {};

    // The path is handed over byte for byte, so no wildcard or other character is
    // interpreted on the way; the status follows symbolic links to what they name. The C
    // library's stat rather than std::filesystem: on Windows the latter drags a megabyte of
    // the C++ library's streams and locales into the statically linked program.
    const std::string bytes = toAnsi(unixPath);
    struct stat status { };
    if (stat(bytes.c_str(), &status) != 0 || !kindWanted(status.st_mode, attributes))
        return {};
    return Text(name);
}

} // namespace tarnwick::rt
