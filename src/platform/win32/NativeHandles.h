#pragma once

// The seam's declarations first: <windows.h> defines macros (HKEY_CURRENT_USER, REG_SZ,
// ERROR_SUCCESS, ...) that would otherwise rewrite them. Sources that include this header
// therefore use the system's names for constants, never the seam's.
#include "platform/winapi/WinTypes.h"

#include <windows.h>

namespace tarnwick::win32 {

// The seam's handles are integers; the system's are pointers. Opened keys, windows, device
// contexts and brushes are the system's pointers held as integers. The predefined root keys
// are the exception: the seam keeps their 32-bit values (0x80000000 and up), while a 64-bit
// system sign-extends them (0xFFFFFFFF80000000 and up), so they are converted both ways.
::HKEY toNativeKey(win::HKEY key);
win::HKEY fromNativeKey(::HKEY key);

::HWND toNativeWindow(win::HWND window);
::HDC toNativeDc(win::HDC dc);
::HBRUSH toNativeBrush(win::HBRUSH brush);
win::HBRUSH fromNativeBrush(::HBRUSH brush);
::HGDIOBJ toNativeObject(win::HGDIOBJ object);
::HMODULE toNativeModule(win::HMODULE module);

} // namespace tarnwick::win32
