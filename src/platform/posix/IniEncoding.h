#pragma once

#include "platform/posix/IniEdit.h"

#include <string>
#include <string_view>

namespace tarnwick::posix {

/// The kinds of INI file the profile functions read and write back in kind: 8-bit text,
/// and UTF-16 text in either byte order, which starts with its byte-order mark. Names and
/// values cross the 8-bit functions as UTF-8, this layer's code page. A UTF-16 file is
/// decoded to read it, but written back only where a write changes it: what does not
/// decode (a lone surrogate, an odd last byte) stays in the file as it was.
class IniEncoding {
public:
    enum class Kind { Bytes, Utf16LittleEndian, Utf16BigEndian };

    static Kind of(std::string_view bytes);
    // The text of a UTF-16 file after its byte-order mark, as UTF-8; a lone surrogate
    // reads as U+FFFD, and an odd last byte is not read.
    static std::string decode(std::string_view bytes, Kind kind);
    // An edit of the decoded text of `bytes`, as the same edit of the file's bytes.
    static IniEdit encodeEdit(std::string_view bytes, Kind kind, const IniEdit& edit);
};

} // namespace tarnwick::posix
