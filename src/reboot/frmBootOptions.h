#pragma once

#include "platform/Platform.h"
#include "platform/forms/FormHolder.h"
#include "reboot/RebootAction.h"

#include <cstdint>

namespace tarnwick {

/// The reboot options dialog: how to reboot, answered as a reboot action.
/// Handlers are public so that tests can drive them as the runtime does.
class frmBootOptions {
public:
    /// `owner` is the form the dialog is shown over; it lends the dialog its icon.
    frmBootOptions(Platform& platform, forms::Form& owner);

    // The dialog's window, loaded on first access.
    forms::Form& form() { return m_form.get(); }

    // The answer of the last showing; readable after the dialog has unloaded, without loading it.
    RebootAction readActionValue() const { return actionValue; }

    void Form_Load();
    void Form_Unload();
    void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift);
    void comOK_Click();
    void comOK_KeyDown(std::int16_t& keyCode, std::int16_t shift);
    void optRebootType_Click(std::int16_t index);
    void optRebootType_KeyDown(std::int16_t index, std::int16_t& keyCode, std::int16_t shift);

private:
    void colourOptionsFromBackground();
    bool optionSelected(std::int16_t index);

    Platform& m_platform;
    forms::Form& m_owner;
    forms::FormHolder m_form;
    // Outlives the form's unload: the reboot command reads it after the modal show.
    RebootAction actionValue = RebootAction::DoNotReboot;
};

} // namespace tarnwick
