#pragma once

#include <string>
#include <string_view>

// The program's texts and the W functions' are both UTF-16; only the character type differs.
namespace tarnwick::win32 {

inline std::wstring wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

inline std::u16string fromWide(std::wstring_view text)
{
    return std::u16string(text.begin(), text.end());
}

} // namespace tarnwick::win32
