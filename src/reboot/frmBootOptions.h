#pragma once

#include "platform/Platform.h"
#include "platform/forms/FormHolder.h"

#include <cstdint>

namespace tarnwick {

class frmMainWindow;

/// The reboot options dialog: how to reboot, answered as an action code.
class frmBootOptions {
public:
    frmBootOptions(Platform& platform, frmMainWindow& mainWindow);

    // The dialog's window, loaded on first access.
    forms::Form& form() { return m_form.get(); }

    // The answer of the last showing; readable after the dialog has unloaded, without loading it.
    std::int16_t readActionValue() const { return actionValue; }

private:
    forms::FormEvents bindEvents();

    Platform& m_platform;
    frmMainWindow& m_mainWindow;
    forms::FormHolder m_form;
    std::int16_t actionValue = 2;
};

} // namespace tarnwick
