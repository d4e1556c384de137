#pragma once

#include "platform/winapi/Shell.h"

namespace tarnwick::win32 {

/// The shell's launcher of shell32 itself. Windows answers any value above 32 for a
/// started target; the seam promises exactly 42 for that, so every such answer becomes 42.
/// Failure codes (32 and below) are handed back as the system gave them.
class Win32Shell final : public win::Shell {
public:
    win::HINSTANCE ShellExecuteA(win::HWND owner, const char* operation, const char* file,
        const char* parameters, const char* directory, win::INT showCommand) override;
};

} // namespace tarnwick::win32
