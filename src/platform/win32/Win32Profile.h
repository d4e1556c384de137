/*
 * Declares the kernel32-backed implementation of the profile seam, one override per INI function
 * plus the thread's last error.
 */
#pragma once

#include "platform/winapi/Profile.h"

namespace tarnwick::win32 {

/// The INI file functions of kernel32 themselves.
class Win32Profile final : public win::Profile {
public:
    // Returns the characters copied into buffer; defaultText stands in when the key is absent.
    win::DWORD GetPrivateProfileStringA(const char* section, const char* key,
        const char* defaultText, char* buffer, win::DWORD size, const char* fileName) override;
    win::UINT GetPrivateProfileIntA(
        const char* section, const char* key, win::INT defaultValue, const char* fileName) override;
    win::BOOL WritePrivateProfileStringA(
        const char* section, const char* key, const char* text, const char* fileName) override;
    win::DWORD GetLastError() override;
};

} // namespace tarnwick::win32
