#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/posix/SoundThemeBell.h"

namespace tarnwick::qt {

/// Message and input boxes as Qt dialogs, modal over the active window. The beep is the
/// sound theme's bell on the sound server; without one it is the window system's bell, which
/// many desktops no longer send to the speakers.
class QtDialogs final : public forms::Dialogs {
public:
    std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title) override;
    std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y) override;
    void Beep() override;

private:
    posix::SoundThemeBell m_bell;
};

} // namespace tarnwick::qt
