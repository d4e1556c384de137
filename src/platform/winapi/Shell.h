#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::win {

/// The shell's launcher, as shell32 exports it.
class Shell {
public:
    virtual ~Shell() = default;

    /// Opens `file` with `operation` ("open"). A program is started with `parameters`
    /// as its command line; a document, folder or link opens in its registered program.
    /// Answers 42 when the target was started, otherwise a ShellExecute failure code
    /// (2 file not found, 3 path not found, 5 access denied, 31 no association, ...).
    /// Never waits for what it started. `directory` may be null.
    virtual HINSTANCE ShellExecuteA(HWND owner, const char* operation, const char* file,
        const char* parameters, const char* directory, INT showCommand)
        = 0;
};

} // namespace tarnwick::win
