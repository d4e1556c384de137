#pragma once

#include "platform/runtime/CodePage.h"

namespace tarnwick::posix
{

/// The 8-bit code page of a Linux desktop: UTF-8, whatever the locale claims, since file
/// names, settings and command lines are UTF-8 there. Embedded nulls pass through; a lone
/// surrogate or a malformed byte sequence becomes U+FFFD rather than failing the call.
class Utf8CodePage final : public rt::CodePage
{
public:
    std::string toAnsi(std::u16string_view text) const override;
    std::u16string fromAnsi(std::string_view bytes) const override;
};

} // namespace tarnwick::posix
