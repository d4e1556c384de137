#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::win {

/// The registry functions of advapi32. Every call answers a system error code:
/// 0 done, 2 missing key or value, 5 access denied, 6 bad handle, 87 bad argument,
/// 234 buffer too small (with the needed size written back).
class Registry {
public:
    virtual ~Registry() = default;

    virtual LONG RegOpenKeyExA(
        HKEY parent, const char* subKey, DWORD options, REGSAM access, HKEY* result)
        = 0;
    virtual LONG RegCreateKeyExA(HKEY parent, const char* subKey, DWORD reserved, char* keyClass,
        DWORD options, REGSAM access, const SECURITY_ATTRIBUTES* security, HKEY* result,
        DWORD* disposition)
        = 0;
    virtual LONG RegQueryValueExA(
        HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* dataSize)
        = 0;
    virtual LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type,
        const BYTE* data, DWORD dataSize)
        = 0;
    virtual LONG RegDeleteValueA(HKEY key, const char* valueName) = 0;
    virtual LONG RegCloseKey(HKEY key) = 0;
};

} // namespace tarnwick::win
