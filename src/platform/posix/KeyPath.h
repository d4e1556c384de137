#pragma once

#include "platform/win/WinTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::posix {

/// A registry sub key path split into its levels at backslashes.
class KeyPath {
public:
    // Windows' limits: a level is at most 255 characters, a path at most 512 levels.
    static constexpr std::size_t kMaxLevelLength = 255;
    static constexpr std::size_t kMaxDepth = 512;

    // Null or empty names the parent key itself. One trailing backslash is allowed. A
    // leading backslash answers 161, as Windows does; an empty level elsewhere (a run of
    // backslashes) or a limit exceeded answers 87. A refused path leaves `levels` empty.
    static win::LONG split(const char* subKey, std::vector<std::string>& levels);

    // Characters of a name in UTF-8 (bytes that do not continue a sequence), the
    // measure Windows' length limits are given in.
    static std::size_t characters(std::string_view name);
};

} // namespace tarnwick::posix
