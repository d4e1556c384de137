#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/forms/ScreenScale.h"

namespace tarnwick::win32 {

/// Message boxes through MessageBoxW, the input box as a window of our own, and the beep
/// through MessageBeep. Each box is owned by the window active when it opens.
class Win32Dialogs final : public forms::Dialogs {
public:
    explicit Win32Dialogs(forms::ScreenScale scale);

    std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title) override;
    std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y) override;
    void Beep() override;

private:
    forms::ScreenScale m_scale;
};

} // namespace tarnwick::win32
