/*
 * Launches targets through shell32 and folds its result into the seam's convention.
 */
#include "platform/win32/Win32Shell.h"

#include "platform/win32/NativeHandles.h"

#include <shellapi.h>

namespace tarnwick::win32 {

namespace {

// ShellExecute's documented line between failure codes and a started target.
constexpr INT_PTR kHighestFailureCode = 32;

} // namespace

win::HINSTANCE Win32Shell::ShellExecuteA(win::HWND owner, const char* operation, const char* file,
    const char* parameters, const char* directory, win::INT showCommand)
{
    const ::HINSTANCE answer = ::ShellExecuteA(
        toNativeWindow(owner), operation, file, parameters, directory, showCommand);
    // The handle's bits are read as an integer: 33 or 4096 becomes win::SHELL_STARTED, while 2
    // comes back as 2.
    const auto code = reinterpret_cast<INT_PTR>(answer);
    return code > kHighestFailureCode ? win::SHELL_STARTED : static_cast<win::HINSTANCE>(code);
}

} // namespace tarnwick::win32
