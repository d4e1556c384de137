#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::posix {

/// One change to an INI text: the bytes at [at, at + length) give way to `text`. The rest
/// of the file is kept as it was, byte for byte.
struct IniEdit {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string text;

    std::string_view before(std::string_view whole) const { return whole.substr(0, at); }
    std::string_view after(std::string_view whole) const { return whole.substr(at + length); }
    std::string appliedTo(std::string_view whole) const
    {
        return std::string(before(whole)) + text + std::string(after(whole));
    }
};

} // namespace tarnwick::posix
