#include "about/frmAboutApp.h"

#include "resources/MainWindowDesign.h"

namespace tarnwick {

// Placeholder until the dialog's own design and handlers arrive.
frmAboutApp::frmAboutApp(Platform& platform)
    : m_platform(platform)
    , m_form(resources::mainWindowDesign(), platform.forms, [this] { return bindEvents(); })
{
}

forms::FormEvents frmAboutApp::bindEvents() { return {}; }

} // namespace tarnwick
