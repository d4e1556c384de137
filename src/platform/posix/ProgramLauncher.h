#pragma once

#include "platform/winapi/WinTypes.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace tarnwick::posix {

/// Starts a program directly, without a shell in between, and forgets it: a background
/// thread collects its exit so it never lingers as a zombie, and nothing waits for it.
class ProgramLauncher {
public:
    /// Starts `program` (a path) with `arguments` after the program name, in
    /// `workingFolder` when that is not empty, with standard input on /dev/null.
    /// Answers win::SHELL_STARTED or a ShellExecute failure code.
    static win::HINSTANCE start(const std::string& program, const std::string& programName,
        const std::vector<std::string>& arguments, const std::string& workingFolder);

    /// The ShellExecute failure code for a system error number.
    static win::HINSTANCE failureFor(int error);

private:
    static void reapInBackground(pid_t child);
};

} // namespace tarnwick::posix
