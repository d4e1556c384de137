#include "reboot/frmBootOptions.h"

#include "resources/MainWindowDesign.h"

namespace tarnwick {

// Placeholder until the dialog's own design and handlers arrive.
frmBootOptions::frmBootOptions(Platform& platform, frmMainWindow& mainWindow)
    : m_platform(platform)
    , m_mainWindow(mainWindow)
    , m_form(resources::mainWindowDesign(), platform.forms, [this] { return bindEvents(); })
{
}

forms::FormEvents frmBootOptions::bindEvents() { return {}; }

} // namespace tarnwick
