/*
 * Resolves a bare program name to a path. findInSystemFolder tries the exact name and then any
 * ASCII case variant in one folder, while findOnPath walks a PATH string. Both accept only what
 * isExecutableFile approves.
 */
#include "platform/posix/lookup/ProgramLookup.h"

#include "platform/posix/lookup/AsciiCase.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarnwick::posix {

namespace {

// What the C library's own lookup uses when PATH is unset.
constexpr const char* defaultSearchPath = "/bin:/usr/bin";

} // namespace

std::optional<std::string> ProgramLookup::findInSystemFolder(
    std::string_view name, const std::string& systemFolder)
{
    if (name.empty() || systemFolder.empty())
        return std::nullopt;
    const std::string exact = systemFolder + '/' + std::string(name);
    if (isExecutableFile(exact))
        return exact;

    // Sorted, so that of two names differing only in case the same one always wins.
    std::vector<std::string> matches;
    std::error_code error;
    // The error_code form ends the loop on an unreadable or missing folder instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(systemFolder, error)) {
        const std::string candidate = entry.path().filename().string();
        if (equalsIgnoringAsciiCase(candidate, name) && isExecutableFile(entry.path().string()))
            matches.push_back(entry.path().string());
    }
    if (matches.empty())
        return std::nullopt;
    // Full paths compare bytewise, so of /s/CMD and /s/cmd the first is returned, since 'C' sorts
    // below 'c'.
    return *std::ranges::min_element(matches);
}

std::optional<std::string> ProgramLookup::findOnPath(std::string_view name, const char* searchPath)
{
    if (name.empty())
        return std::nullopt;
    const std::string_view folders = searchPath ? searchPath : defaultSearchPath;

    std::size_t start = 0;
    // Using <= also visits the empty entry after a trailing colon. For "/usr/bin::bin" the entries
    // are "/usr/bin", "" and "bin", and only the first is searched.
    while (start <= folders.size()) {
        std::size_t stop = folders.find(':', start);
        if (stop == std::string_view::npos)
            stop = folders.size();
        const std::string_view folder = folders.substr(start, stop - start);
        start = stop + 1;
        if (!folder.starts_with('/'))
            continue;
        std::string candidate(folder);
        candidate += '/';
        candidate += name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool ProgramLookup::isExecutableFile(const std::string& path)
{
    struct stat info { };
    // S_ISREG rules out directories, which access would call executable because they can be
    // searched. stat follows symbolic links, so a link to a program counts.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

} // namespace tarnwick::posix
