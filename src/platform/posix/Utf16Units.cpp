/*
 * Pairs the bytes into 16-bit units, and the byte order picks which byte of each pair is the high
 * one.
 */
#include "platform/posix/Utf16Units.h"

namespace tarnwick::posix {

std::u16string utf16Units(std::string_view bytes, ByteOrder order)
{
    // Little endian example: bytes 34 12 give high 0x12 and low 0x34, so unit 0x1234.
    const std::size_t highByte = order == ByteOrder::BigEndian ? 0 : 1;
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto high = static_cast<unsigned char>(bytes[2 * i + highByte]);
        const auto low = static_cast<unsigned char>(bytes[2 * i + 1 - highByte]);
        units[i] = static_cast<char16_t>((high << 8) | low);
    }
    return units;
}

} // namespace tarnwick::posix
