#include "app/windows/WindowsPlatform.h"

#include "app/windows/WindowsTexts.h"

namespace tarnwick {

namespace {

// Runs before any member is built, so that none of them meets the runtime's fallbacks.
AppInfo withWindowsTexts(AppInfo app)
{
    installWindowsTexts();
    return app;
}

} // namespace

WindowsPlatform::WindowsPlatform(AppInfo app, win32::LastFormClosed lastClosed)
    : m_app(withWindowsTexts(std::move(app)))
    , m_forms(lastClosed)
    , m_gdi(m_forms)
    , m_dialogs(m_forms)
    , m_platform { m_shell, m_sound, m_gdi, m_registry, m_profile, m_forms, m_dialogs,
        m_environment, m_app }
{
}

} // namespace tarnwick
