#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32CaseMapping.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/forms/Win32Dialogs.h"
#include "platform/win32/forms/Win32Environment.h"
#include "platform/win32/forms/Win32FormsGdi.h"
#include "platform/win32/forms/Win32FormsHost.h"

#include <functional>
#include <string>

namespace tarnwick::win32 {

/// The Windows backends wired into one Platform: the program's start-up and the tests of
/// the Windows build make it here and nowhere else. It installs the system's case mapping
/// and code page for the runtime while it lives. Forms must unload before it goes.
class Win32Platform {
public:
    /// Reads the application information for the program in the given folder.
    using AppInfoReader = std::function<forms::AppInfo(std::u16string programFolder)>;

    explicit Win32Platform(
        const AppInfoReader& readAppInfo, LastFormClosed lastClosed = LastFormClosed::EndsProgram);
    ~Win32Platform();
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Platform& platform() { return m_platform; }
    Win32FormsHost& forms() { return m_forms; }

private:
    Win32CaseMapping m_caseMapping;
    Win32CodePage m_codePage;
    forms::AppInfo m_app;
    Win32Shell m_shell;
    Win32Sound m_sound;
    Win32FormsHost m_forms;
    Win32FormsGdi m_gdi;
    Win32Registry m_registry;
    Win32Profile m_profile;
    Win32Dialogs m_dialogs;
    Win32Environment m_environment;
    Platform m_platform;
};

} // namespace tarnwick::win32
