#pragma once

#include <string>
#include <string_view>

namespace tarnwick::posix {

enum class ByteOrder { LittleEndian, BigEndian };

// The code units of UTF-16 text held in `bytes` in `order`, as a file holds them after its
// byte-order mark. An odd last byte is half a unit, and is left out.
std::u16string utf16Units(std::string_view bytes, ByteOrder order);

} // namespace tarnwick::posix
