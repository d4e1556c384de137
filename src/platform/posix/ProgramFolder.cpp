#include "platform/posix/ProgramFolder.h"

#include "platform/runtime/CodePage.h"

#include <filesystem>
#include <system_error>

namespace tarnwick::posix {

// Reads the /proc/self/exe link to find the running program, answering empty text when the link
// cannot be read.
std::u16string programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return rt::fromAnsi(program.parent_path().string());
}

} // namespace tarnwick::posix
