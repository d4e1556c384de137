/*
 * Passes the INI file calls of the profile seam straight to the same-named kernel32 functions,
 * with arguments and results unchanged.
 */
#include "platform/win32/Win32Profile.h"

#include "platform/win32/NativeHandles.h"

namespace tarnwick::win32 {

win::DWORD Win32Profile::GetPrivateProfileStringA(const char* section, const char* key,
    const char* defaultText, char* buffer, win::DWORD size, const char* fileName)
{
    return ::GetPrivateProfileStringA(section, key, defaultText, buffer, size, fileName);
}

win::UINT Win32Profile::GetPrivateProfileIntA(
    const char* section, const char* key, win::INT defaultValue, const char* fileName)
{
    return ::GetPrivateProfileIntA(section, key, defaultValue, fileName);
}

win::BOOL Win32Profile::WritePrivateProfileStringA(
    const char* section, const char* key, const char* text, const char* fileName)
{
    return ::WritePrivateProfileStringA(section, key, text, fileName);
}

// Reads the calling thread's last error, so a caller of the seam can learn why a preceding profile
// call failed.
win::DWORD Win32Profile::GetLastError() { return ::GetLastError(); }

} // namespace tarnwick::win32
