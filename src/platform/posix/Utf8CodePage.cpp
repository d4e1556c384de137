#include "platform/posix/Utf8CodePage.h"

#include "platform/runtime/Utf8.h"

namespace tarnwick::posix
{

// GLib's converters stop at a null and refuse malformed input outright; the runtime's
// own converter keeps both, which is what a Windows function's byte buffer needs.
std::string Utf8CodePage::toAnsi(std::u16string_view text) const
{
    return rt::utf8FromUtf16(text);
}

std::u16string Utf8CodePage::fromAnsi(std::string_view bytes) const
{
    return rt::utf16FromUtf8(bytes);
}

} // namespace tarnwick::posix
