#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

/// The two kinds of INI file the profile functions read and write back in kind: 8-bit
/// text, and UTF-16LE text that starts with its byte-order mark. Names and values cross
/// the 8-bit functions as UTF-8, this layer's code page.
class IniEncoding {
public:
    enum class Kind { Bytes, Utf16 };

    static Kind of(std::string_view bytes);
    // The text after the byte-order mark, as UTF-8.
    static std::string fromUtf16(std::string_view bytes);
    // The byte-order mark and the text as UTF-16LE.
    static std::string toUtf16(std::string_view text);
};

} // namespace tarnwick::posix
