/*
 * Carries out an open request on a POSIX desktop. The verb is checked first. The working folder is
 * then turned into a POSIX path and must be an existing directory, and ShellTarget decides what
 * the file names. Programs go to ProgramLauncher with their parameter text split into arguments,
 * while documents and links go to the desktop module.
 */
#include "platform/posix/PosixShell.h"

#include "platform/posix/ModuleLocation.h"
#include "platform/posix/ProgramLauncher.h"
#include "platform/posix/ShellTarget.h"
#include "platform/posix/WindowsCommandLine.h"
#include "platform/posix/WindowsFolder.h"

#include <cstdlib>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace tarnwick::posix {

PosixShell::PosixShell()
    : PosixShell(moduleLocation("libtarnwick_desktop.so"))
{
}

PosixShell::PosixShell(std::string desktopModulePath)
    : m_desktop(std::move(desktopModulePath))
{
}

win::HINSTANCE PosixShell::ShellExecuteA(win::HWND /*owner*/, const char* operation,
    const char* file, const char* parameters, const char* directory, win::INT /*showCommand*/)
{
    // Any other verb fails before the file is looked at, so "print" answers SE_ERR_NOASSOC even
    // for a file that does not exist.
    if (!isOpenVerb(operation))
        return win::SE_ERR_NOASSOC;
    if (file == nullptr)
        return win::SE_ERR_FNF;

    std::string workingFolder;
    // An empty directory counts as none: workingFolder stays empty, and the launcher then leaves
    // the child in this process's folder.
    if (directory != nullptr && *directory != '\0') {
        workingFolder = ShellTarget::toPosixPath(directory);
        struct stat info { };
        if (::stat(workingFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return win::SE_ERR_PNF;
    }

    const ShellTarget target = ShellTarget::resolve(
        file, workingFolder, WindowsFolder::systemFolder(), std::getenv("PATH"));
    switch (target.kind()) {
    case ShellTargetKind::Program:
        // The resolved location is what runs, while the file as given, turned into a POSIX path,
        // becomes the program name the child sees; null parameters are split as empty text.
        return ProgramLauncher::start(target.location(), ShellTarget::toPosixPath(file),
            WindowsCommandLine::split(parameters ? parameters : ""), workingFolder);
    case ShellTargetKind::Document:
        return m_desktop.openDocument(target.location(), workingFolder);
    case ShellTargetKind::Link:
        return m_desktop.openLink(target.location(), workingFolder);
    case ShellTargetKind::Failed:
        break;
    }
    return target.failure();
}

bool PosixShell::isOpenVerb(const char* operation)
{
    // No verb means the default one, which is "open" for everything this shell opens.
    return operation == nullptr || *operation == '\0' || ::strcasecmp(operation, "open") == 0;
}

} // namespace tarnwick::posix
