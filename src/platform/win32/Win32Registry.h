#pragma once

#include "platform/winapi/Registry.h"

namespace tarnwick::win32 {

/// The registry functions of advapi32 themselves. Keys they open are the system's handles
/// held as integers; the caller closes them with RegCloseKey, as on Windows.
class Win32Registry final : public win::Registry {
public:
    win::LONG RegOpenKeyExA(win::HKEY parent, const char* subKey, win::DWORD options,
        win::REGSAM access, win::HKEY* result) override;
    win::LONG RegCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
        char* keyClass, win::DWORD options, win::REGSAM access,
        const win::SECURITY_ATTRIBUTES* security, win::HKEY* result,
        win::DWORD* disposition) override;
    win::LONG RegQueryValueExA(win::HKEY key, const char* valueName, win::DWORD* reserved,
        win::DWORD* type, win::BYTE* data, win::DWORD* dataSize) override;
    win::LONG RegSetValueExA(win::HKEY key, const char* valueName, win::DWORD reserved,
        win::DWORD type, const win::BYTE* data, win::DWORD dataSize) override;
    win::LONG RegDeleteValueA(win::HKEY key, const char* valueName) override;
    win::LONG RegCloseKey(win::HKEY key) override;
};

} // namespace tarnwick::win32
