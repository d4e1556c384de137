#pragma once

#include "platform/winapi/WinTypes.h"

namespace tarnwick::win {

/// The INI file functions of kernel32, with their Windows semantics: names compared
/// without regard to case, blanks around names and values ignored, matching quotes
/// around a value removed.
class Profile {
public:
    virtual ~Profile() = default;

    /// Copies the value (or `defaultText` when the key is missing) into `buffer`, cut to
    /// `size` - 1 characters and null-terminated; answers the count copied without the null.
    virtual DWORD GetPrivateProfileStringA(const char* section, const char* key,
        const char* defaultText, char* buffer, DWORD size, const char* fileName)
        = 0;
    /// The key's value read as a whole number, or `defaultValue` when the key is missing.
    virtual UINT GetPrivateProfileIntA(
        const char* section, const char* key, INT defaultValue, const char* fileName)
        = 0;
    /// Sets the key (null `text` removes it, null `key` removes the section). The file is
    /// replaced atomically. Non-zero on success; on failure the thread's last error says why.
    virtual BOOL WritePrivateProfileStringA(
        const char* section, const char* key, const char* text, const char* fileName)
        = 0;
    /// The error code of the last failed call on this thread (GetLastError).
    virtual DWORD GetLastError() = 0;
};

} // namespace tarnwick::win
