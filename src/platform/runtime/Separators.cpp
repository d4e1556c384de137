/*
 * Turns Windows paths into POSIX ones by copying the input and replacing each backslash with a
 * slash, for both byte and UTF-16 texts.
 */
#include "platform/runtime/Separators.h"

#include <algorithm>

namespace tarnwick::rt {

std::string toSlashes(std::string_view windowsPath)
{
    std::string path(windowsPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::u16string toSlashes(std::u16string_view windowsPath)
{
    std::u16string path(windowsPath);
    std::replace(path.begin(), path.end(), u'\\', u'/');
    return path;
}

} // namespace tarnwick::rt
