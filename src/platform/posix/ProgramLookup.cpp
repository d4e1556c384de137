#include "platform/posix/ProgramLookup.h"

#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick::posix {

namespace {

// What the C library's own lookup uses when PATH is unset.
constexpr const char* defaultSearchPath = "/bin:/usr/bin";

} // namespace

// Tries each PATH folder in order, joining it with the name, and answers the first candidate that
// is an executable regular file.
std::optional<std::string> ProgramLookup::findOnPath(std::string_view name, const char* searchPath)
{
    if (name.empty())
        return std::nullopt;
    const std::string_view folders = searchPath ? searchPath : defaultSearchPath;

    std::size_t start = 0;
    // The <= test gives a trailing colon its empty last entry: "/bin:" tries "/bin/name", then
    // "./name".
    while (start <= folders.size()) {
        std::size_t stop = folders.find(':', start);
        if (stop == std::string_view::npos)
            stop = folders.size();
        std::string candidate(folders.substr(start, stop - start));
        if (candidate.empty())
            candidate = ".";
        candidate += '/';
        candidate += name;
        if (isExecutableFile(candidate))
            return candidate;
        start = stop + 1;
    }
    return std::nullopt;
}

bool ProgramLookup::isExecutableFile(const std::string& path)
{
    struct stat info { };
    // stat follows symbolic links, so a link to an executable file counts as one.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

} // namespace tarnwick::posix
