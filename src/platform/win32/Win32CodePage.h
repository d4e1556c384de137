#pragma once

#include "platform/runtime/CodePage.h"

namespace tarnwick::win32 {

/// The system's ANSI code page (CP_ACP), the one the "A" functions read and write. A
/// character the code page lacks becomes the system's default character; embedded nulls
/// are converted like any other character.
class Win32CodePage final : public rt::CodePage {
public:
    std::string toAnsi(std::u16string_view text) const override;
    std::u16string fromAnsi(std::string_view bytes) const override;
};

} // namespace tarnwick::win32
