#pragma once

#include "platform/forms/Dialogs.h"

namespace tarnwick::win32 {

class Win32FormsHost;

/// Message boxes through MessageBoxW, the input box as a window of our own, and the beep
/// through MessageBeep. Each box is owned by the window active when it opens.
class Win32Dialogs final : public forms::Dialogs {
public:
    /// The input box runs in `host`'s modal loop, at its scale.
    explicit Win32Dialogs(Win32FormsHost& host);

    std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title) override;
    std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y) override;
    void Beep() override;

private:
    Win32FormsHost& m_host;
};

} // namespace tarnwick::win32
