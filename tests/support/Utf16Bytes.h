#pragma once

#include <string>
#include <string_view>

namespace tarnwick::testing {

// The bytes of a file holding `text` as UTF-16LE, with its byte-order mark.
inline std::string utf16le(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The same as UTF-16BE, whose mark is FE FF.
inline std::string utf16be(std::u16string_view text)
{
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

} // namespace tarnwick::testing
