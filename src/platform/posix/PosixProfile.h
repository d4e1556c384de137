#pragma once

#include "platform/win/Profile.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick::posix {

/// The INI file functions on POSIX files. A file name is used as given, relative to the
/// current folder when it is not absolute, with backslashes taken as folder separators.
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
    // The file's content, or nothing with the thread's last error set.
    static std::optional<std::string> readFile(const std::string& path);
    static win::DWORD copyText(const std::string& text, char* buffer, win::DWORD size);
    static win::DWORD copyList(
        const std::vector<std::string>& names, char* buffer, win::DWORD size);
};

} // namespace tarnwick::posix
