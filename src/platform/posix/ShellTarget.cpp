#include "platform/posix/ShellTarget.h"

#include "platform/posix/lookup/AsciiCase.h"
#include "platform/posix/lookup/ProgramLookup.h"
#include "platform/runtime/Separators.h"

#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace tarnwick::posix {

namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isSchemeCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// The length of a URI scheme at the start of `text` (0 when there is none). A single letter
// is a drive ("C:"), never a scheme.
std::size_t schemeLength(std::string_view text)
{
    if (text.empty() || !isAsciiLetter(text[0]))
        return 0;
    std::size_t length = 1;
    while (length < text.size() && isSchemeCharacter(text[length]))
        ++length;
    if (length < 2 || length >= text.size() || text[length] != ':')
        return 0;
    return length;
}

} // namespace

ShellTarget::ShellTarget(ShellTargetKind kind, std::string location, win::HINSTANCE failure)
    : m_kind(kind)
    , m_location(std::move(location))
    , m_failure(failure)
{
}

std::string ShellTarget::toPosixPath(std::string_view windowsPath)
{
    return rt::toSlashes(windowsPath);
}

ShellTarget ShellTarget::resolve(std::string_view file, const std::string& workingFolder,
    const std::string& systemFolder, const char* searchPath)
{
    if (file.empty())
        return { ShellTargetKind::Failed, {}, win::SE_ERR_FNF };
    if (isLink(file))
        return { ShellTargetKind::Link, normaliseLink(file), 0 };

    const std::string path = toPosixPath(file);
    if (path.find('/') == std::string::npos)
        return resolveBareName(path, workingFolder, systemFolder, searchPath);
    if (path.front() != '/' && !workingFolder.empty())
        return resolvePath(workingFolder + '/' + path);
    return resolvePath(path);
}

ShellTarget ShellTarget::resolveBareName(const std::string& name, const std::string& workingFolder,
    const std::string& systemFolder, const char* searchPath)
{
    if (auto program = ProgramLookup::findInSystemFolder(name, systemFolder))
        return { ShellTargetKind::Program, std::move(*program), 0 };
    if (auto program = ProgramLookup::findOnPath(name, searchPath))
        return { ShellTargetKind::Program, std::move(*program), 0 };

    // Otherwise the name may be a document in the working folder, but never a program: a
    // file planted there must not run in place of a system program that is missing.
    ShellTarget document = resolvePath(workingFolder.empty() ? name : workingFolder + '/' + name);
    if (document.kind() == ShellTargetKind::Program)
        return { ShellTargetKind::Failed, {}, win::SE_ERR_FNF };
    return document;
}

bool ShellTarget::isLink(std::string_view text)
{
    const std::size_t length = schemeLength(text);
    if (length == 0)
        return false;
    if (equalsIgnoringAsciiCase(text.substr(0, length), "mailto"))
        return true;
    return text.substr(length).starts_with("://");
}

std::string ShellTarget::normaliseLink(std::string_view link)
{
    // Schemes are case-insensitive, but the desktop looks its handlers up in lower case.
    std::string normalised(link);
    const std::size_t length = schemeLength(link);
    for (std::size_t i = 0; i < length; ++i)
        normalised[i] = toLowerAscii(normalised[i]);
    return normalised;
}

ShellTarget ShellTarget::resolvePath(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return { ShellTargetKind::Failed, {}, missingPathFailure(errno) };
    if (S_ISREG(info.st_mode) && ProgramLookup::isExecutableFile(path))
        return { ShellTargetKind::Program, path, 0 };
    return { ShellTargetKind::Document, path, 0 };
}

win::HINSTANCE ShellTarget::missingPathFailure(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return win::SE_ERR_ACCESSDENIED;
    case ENAMETOOLONG:
    case ELOOP:
        return win::SE_ERR_PNF;
    case ENOENT:
    case ENOTDIR:
        // The shell looks the target up before it starts anything, and a target it cannot
        // find is "file not found" whether its folder is missing too or is no folder at all.
    default:
        return win::SE_ERR_FNF;
    }
}

} // namespace tarnwick::posix
