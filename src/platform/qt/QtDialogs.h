#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/forms/FormsHost.h"

#include <functional>

class QDialog;

namespace tarnwick::qt {

/// Message and input boxes as Qt dialogs, modal over the active window, at the forms' scale.
/// The beep is the bell given, which answers false when it could not sound; then it is the
/// window system's bell, which many desktops no longer send to the speakers.
class QtDialogs final : public forms::Dialogs {
public:
    using Bell = std::function<bool()>;
    explicit QtDialogs(const forms::FormsHost& forms, Bell bell = {});

    std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title) override;
    std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y) override;
    void Beep() override;

private:
    void place(QDialog& dialog, std::optional<float> x, std::optional<float> y) const;

    const forms::FormsHost& m_forms;
    Bell m_bell;
};

} // namespace tarnwick::qt
