#include "app/windows/WindowsPlatform.h"
#include "main_window/frmMainWindow.h"
#include "platform/win32/Win32AppInfo.h"
#include "platform/win32/Win32ProgramFolder.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

namespace {

// The shell's launcher may hand work to COM objects, which need the thread in a
// single-threaded apartment from before the first launch; OLE1 DDE is not wanted there.
class ComApartment {
public:
    ComApartment()
        : m_result(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
    {
    }
    ~ComApartment()
    {
        if (SUCCEEDED(m_result))
            ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT m_result;
};

} // namespace

// Wires the Windows backends together and hands control to the main window; the program
// ends when that window closes.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Forms are laid out in twips: at the screen's own DPI they keep their size in inches.
    ::SetProcessDPIAware();
    const ComApartment apartment;
    INITCOMMONCONTROLSEX controls { sizeof(controls), ICC_STANDARD_CLASSES };
    ::InitCommonControlsEx(&controls);

    // The program file's own version resource is the one source of its information.
    tarnwick::WindowsPlatform platform(
        tarnwick::win32::appInformation(tarnwick::win32::programFolder()));
    tarnwick::frmMainWindow mainWindow(platform.platform());
    mainWindow.Show();
    return platform.forms().run();
}
