#include "platform/posix/IniEncoding.h"

#include "platform/runtime/CodePage.h"

namespace tarnwick::posix {

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

} // namespace

IniEncoding::Kind IniEncoding::of(std::string_view bytes)
{
    return bytes.substr(0, kUtf16Mark.size()) == kUtf16Mark ? Kind::Utf16 : Kind::Bytes;
}

std::string IniEncoding::fromUtf16(std::string_view bytes)
{
    bytes.remove_prefix(kUtf16Mark.size());
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i])
            | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return rt::utf8CodePage().toAnsi(units);
}

std::string IniEncoding::toUtf16(std::string_view text)
{
    const std::u16string units = rt::utf8CodePage().fromAnsi(text);
    std::string bytes(kUtf16Mark);
    bytes.reserve(kUtf16Mark.size() + 2 * units.size());
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace tarnwick::posix
