#pragma once

#include "platform/winapi/Profile.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::posix {

/// The INI file functions on POSIX files. A file name is used as given, relative to the
/// current folder when it is not absolute, with backslashes taken as folder separators.
/// Only regular files are read or written, and none larger than IniFile::kLargestSize.
/// No exception leaves these functions: running out of memory answers 8.
class PosixProfile : public win::Profile {
public:
    win::DWORD GetPrivateProfileStringA(const char* section, const char* key,
        const char* defaultText, char* buffer, win::DWORD size, const char* fileName) override;
    win::UINT GetPrivateProfileIntA(
        const char* section, const char* key, win::INT defaultValue, const char* fileName) override;
    win::BOOL WritePrivateProfileStringA(
        const char* section, const char* key, const char* text, const char* fileName) override;
    win::DWORD GetLastError() override;

private:
    win::DWORD readString(const char* section, const char* key, const char* defaultText,
        char* buffer, win::DWORD size, const char* fileName);
    win::UINT readNumber(
        const char* section, const char* key, win::INT defaultValue, const char* fileName);
    win::BOOL writeString(
        const char* section, const char* key, const char* text, const char* fileName);
};

} // namespace tarnwick::posix
