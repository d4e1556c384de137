#pragma once

#include "app/linux/LinuxTexts.h"
#include "platform/Platform.h"
#include "platform/posix/ModuleSound.h"
#include "platform/posix/PosixEnvironment.h"
#include "platform/posix/PosixProfile.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/PosixShell.h"
#include "platform/posix/SoundThemeBell.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFormsHost.h"
#include "platform/qt/QtGdi.h"

namespace tarnwick {

/// The program's platform on Linux: the Windows functions on the POSIX layer, forms, drawing
/// and boxes on Qt Widgets, the wave player and the sound theme's bell loaded from their
/// modules on first use. It installs the runtime's texts first. The QApplication must exist
/// before and outlive it.
class LinuxPlatform {
public:
    explicit LinuxPlatform(AppInfo app);
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    Platform& platform() { return m_platform; }

private:
    AppInfo m_app;
    posix::PosixShell m_shell;
    posix::ModuleSound m_sound;
    qt::QtFormsHost m_forms;
    qt::QtGdi m_gdi;
    posix::PosixRegistry m_registry;
    posix::PosixProfile m_profile;
    posix::SoundThemeBell m_bell;
    qt::QtDialogs m_dialogs;
    posix::PosixEnvironment m_environment;
    Platform m_platform;
};

} // namespace tarnwick
