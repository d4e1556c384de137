#pragma once

#include "platform/winapi/WinTypes.h"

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

    // Null or empty names the parent key itself. A run of backslashes separates two
    // levels as one does, and trailing backslashes are ignored, as Windows treats them.
    // A leading backslash answers 161, as Windows does; a limit exceeded answers 87. A
    // refused path leaves `levels` empty.
    static win::LONG split(const char* subKey, std::vector<std::string>& levels);

    // The length of a UTF-8 name in UTF-16 units, the measure Windows' limits are given in.
    static std::size_t utf16Length(std::string_view name);
};

} // namespace tarnwick::posix
