#pragma once

#include "platform/Platform.h"
#include "platform/forms/FormHolder.h"

namespace tarnwick {

/// The About dialog: plays its cue, lays itself out around its texts and opens its links.
class frmAboutApp {
public:
    explicit frmAboutApp(Platform& platform);

    // The dialog's window, loaded on first access.
    forms::Form& form() { return m_form.get(); }

private:
    forms::FormEvents bindEvents();

    Platform& m_platform;
    forms::FormHolder m_form;
};

} // namespace tarnwick
