#include "platform/posix/WindowsFolder.h"

#include "platform/posix/ProgramFolder.h"
#include "platform/posix/ShellTarget.h"
#include "platform/posix/ShippedLocation.h"
#include "platform/runtime/CodePage.h"

#include <cstdlib>
#include <filesystem>

namespace tarnwick::posix {

namespace {

constexpr const char* kVariable = "SystemRoot";

} // namespace

std::string WindowsFolder::locate(const std::string& programFolder)
{
    return locateShipped(programFolder, "windows", "lib", ShippedKind::Folder);
}

void WindowsFolder::provideSystemRoot()
{
    // An administrator's real folder stays, and then the program's own need not be looked for.
    if (!hasSystemFolder())
        provideSystemRoot(locate(rt::toAnsi(programFolder())));
}

void WindowsFolder::provideSystemRoot(const std::string& ownFolder)
{
    if (hasSystemFolder() || ownFolder.empty())
        return;
    ::setenv(kVariable, ownFolder.c_str(), 1);
}

// A relative value would name a folder below the current one, which the launcher never
// searches; a value from a Windows-minded environment (C:\Windows) names none at all.
bool WindowsFolder::hasSystemFolder()
{
    const std::string folder = systemFolder();
    std::error_code error;
    return folder.starts_with('/') && std::filesystem::is_directory(folder, error);
}

std::string WindowsFolder::systemFolder()
{
    const char* root = std::getenv(kVariable);
    if (root == nullptr || *root == '\0')
        return {};
    return ShellTarget::toPosixPath(root) + "/System32";
}

} // namespace tarnwick::posix
