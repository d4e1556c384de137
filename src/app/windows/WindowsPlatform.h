#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32Environment.h"
#include "platform/win32/Win32Profile.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32Shell.h"
#include "platform/win32/Win32Sound.h"
#include "platform/win32/forms/Win32Dialogs.h"
#include "platform/win32/forms/Win32FormsGdi.h"
#include "platform/win32/forms/Win32FormsHost.h"

namespace tarnwick {

/// The program's platform on Windows: every family on the system's own functions, the forms
/// on the plain Win32 API. It installs the runtime's texts first. Forms must unload before it
/// goes, since their windows go with it.
class WindowsPlatform {
public:
    explicit WindowsPlatform(
        AppInfo app, win32::LastFormClosed lastClosed = win32::LastFormClosed::EndsProgram);
    WindowsPlatform(const WindowsPlatform&) = delete;
    WindowsPlatform& operator=(const WindowsPlatform&) = delete;

    Platform& platform() { return m_platform; }
    /// The forms' host, whose message loop the program runs.
    win32::Win32FormsHost& forms() { return m_forms; }

private:
    AppInfo m_app;
    win32::Win32Shell m_shell;
    win32::Win32Sound m_sound;
    win32::Win32FormsHost m_forms;
    win32::Win32FormsGdi m_gdi;
    win32::Win32Registry m_registry;
    win32::Win32Profile m_profile;
    win32::Win32Dialogs m_dialogs;
    win32::Win32Environment m_environment;
    Platform m_platform;
};

} // namespace tarnwick
