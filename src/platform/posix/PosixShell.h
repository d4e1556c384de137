#pragma once

#include "platform/posix/DesktopModule.h"
#include "platform/winapi/Shell.h"

namespace tarnwick::posix {

/// The shell's launcher on a POSIX desktop. Programs start directly with their parameter
/// text split as a Windows program would split it, never through a shell; one named without
/// a folder is looked up in SystemRoot's System32, then on PATH. Documents,
/// folders and links open in the desktop's registered program. The show command has no
/// counterpart in either and is accepted without effect.
class PosixShell final : public win::Shell {
public:
    PosixShell();
    explicit PosixShell(std::string desktopModulePath);

    win::HINSTANCE ShellExecuteA(win::HWND owner, const char* operation, const char* file,
        const char* parameters, const char* directory, win::INT showCommand) override;

private:
    static bool isOpenVerb(const char* operation);

    DesktopModule m_desktop;
};

} // namespace tarnwick::posix
