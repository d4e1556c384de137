/*
 * Gives tests registry and INI seams whose every call fails, so code that reaches the settings
 * store finds it unavailable and reads or writes nothing.
 */
#pragma once

#include "platform/winapi/Profile.h"
#include "platform/winapi/Registry.h"

namespace tarnwick::testing {

/// A registry that refuses everything, for tests that never touch the settings store.
class UnavailableRegistry final : public win::Registry {
public:
    win::LONG RegOpenKeyExA(win::HKEY, const char*, win::DWORD, win::REGSAM, win::HKEY*) override
    {
        // Opening and creating fail with access denied and leave the output key untouched, so
        // callers take their failure path.
        return win::ERROR_ACCESS_DENIED;
    }
    win::LONG RegCreateKeyExA(win::HKEY, const char*, win::DWORD, char*, win::DWORD, win::REGSAM,
        const win::SECURITY_ATTRIBUTES*, win::HKEY*, win::DWORD*) override
    {
        return win::ERROR_ACCESS_DENIED;
    }
    win::LONG RegQueryValueExA(
        win::HKEY, const char*, win::DWORD*, win::DWORD*, win::BYTE*, win::DWORD*) override
    {
        // Queries and writes on any key, root or not, fail as if the handle were invalid, since no
        // key can have been opened here.
        return win::ERROR_INVALID_HANDLE;
    }
    win::LONG RegSetValueExA(
        win::HKEY, const char*, win::DWORD, win::DWORD, const win::BYTE*, win::DWORD) override
    {
        return win::ERROR_INVALID_HANDLE;
    }
    win::LONG RegDeleteValueA(win::HKEY, const char*) override { return win::ERROR_INVALID_HANDLE; }
    win::LONG RegCloseKey(win::HKEY) override { return win::ERROR_INVALID_HANDLE; }
};

/// INI functions that refuse everything.
class UnavailableProfile final : public win::Profile {
public:
    win::DWORD GetPrivateProfileStringA(
        const char*, const char*, const char*, char* buffer, win::DWORD size, const char*) override
    {
        // The buffer is still emptied when it has room, so a caller that ignores the zero return
        // reads an empty string and not stale bytes; the default text is not copied.
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    win::UINT GetPrivateProfileIntA(
        const char*, const char*, win::INT defaultValue, const char*) override
    {
        // The caller's default comes back as unsigned, so a negative default wraps: -1 becomes
        // 0xFFFFFFFF.
        return static_cast<win::UINT>(defaultValue);
    }
    win::BOOL WritePrivateProfileStringA(
        const char*, const char*, const char*, const char*) override
    {
        return 0;
    }
    win::DWORD GetLastError() override { return win::ERROR_ACCESS_DENIED; }
};

} // namespace tarnwick::testing
