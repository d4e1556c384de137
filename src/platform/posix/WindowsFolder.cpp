#include "platform/posix/WindowsFolder.h"

#include "platform/posix/ProgramFolder.h"
#include "platform/posix/ShellTarget.h"
#include "platform/runtime/CodePage.h"

#include <cstdlib>
#include <filesystem>

namespace tarnwick::posix {

namespace {

constexpr const char* kVariable = "SystemRoot";

} // namespace

std::string WindowsFolder::locate(const std::string& programFolder)
{
    if (programFolder.empty())
        return {};
    const std::filesystem::path program(programFolder);
    for (const std::filesystem::path& candidate :
        { program / "windows", program / ".." / "lib" / "tarnwick" / "windows" }) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error))
            return candidate.lexically_normal().string();
    }
    return {};
}

void WindowsFolder::provideSystemRoot()
{
    if (std::getenv(kVariable) != nullptr)
        return;
    const std::string folder = locate(rt::toAnsi(programFolder()));
    if (!folder.empty())
        ::setenv(kVariable, folder.c_str(), 0);
}

std::string WindowsFolder::systemFolder()
{
    const char* root = std::getenv(kVariable);
    if (root == nullptr || *root == '\0')
        return {};
    return ShellTarget::toPosixPath(root) + "/System32";
}

} // namespace tarnwick::posix
