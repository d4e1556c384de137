#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::posix {

/// Splits a parameter text into arguments the way a Windows program's C runtime does, so a
/// command line written for Windows reaches a POSIX program as the same argument list.
class WindowsCommandLine {
public:
    static std::vector<std::string> split(std::string_view text);
};

} // namespace tarnwick::posix
