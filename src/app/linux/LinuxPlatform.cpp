#include "app/linux/LinuxPlatform.h"

#include "platform/posix/ModuleLocation.h"
#include "platform/posix/ProgramFolder.h"
#include "platform/posix/RegistryFolder.h"
#include "platform/qt/QtText.h"
#include "platform/runtime/CodePage.h"

#include <QApplication>

namespace tarnwick {

namespace {

// Runs before any member is built, so that none of them meets the runtime's fallbacks.
AppInfo withLinuxTexts(AppInfo app)
{
    installLinuxTexts();
    QApplication::setApplicationName(qt::toQString(app.productName));
    return app;
}

} // namespace

LinuxPlatform::LinuxPlatform(AppInfo app)
    : m_app(withLinuxTexts(std::move(app)))
    , m_sound(posix::moduleLocation("libtarnwick_sound.so"))
    , m_gdi(m_forms.images())
    // What an installer writes into the machine's registry on Windows, the installation
    // carries beside the program.
    , m_registry(posix::RegistryFolder::fromEnvironment(),
          posix::RegistryDefaults::ofProgram(rt::toAnsi(posix::programFolder())))
    , m_dialogs(m_forms, [this] { return m_bell.ring(); })
    , m_platform { m_shell, m_sound, m_gdi, m_registry, m_profile, m_forms, m_dialogs,
        m_environment, m_app }
{
}

} // namespace tarnwick
