#pragma once

#include <algorithm>
#include <string_view>

namespace tarnwick::posix {

// Case rules for the names the shell matches: URI schemes and system program names, which
// are ASCII. Other bytes only ever match themselves.
inline char toLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](char x, char y) { return toLowerAscii(x) == toLowerAscii(y); });
}

} // namespace tarnwick::posix
