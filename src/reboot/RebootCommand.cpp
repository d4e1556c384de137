#include "launch/mod_FileOpen.h"
#include "main_window/frmMainWindow.h"
#include "reboot/frmBootOptions.h"

namespace tarnwick {

namespace {

constexpr std::int16_t kDoNotReboot = 2;
constexpr std::int16_t kRebootLosingData = 7;

} // namespace

void frmMainWindow::comRebootComputer_Click()
{
    frmBootOptions& dialog = bootOptions();
    dialog.form().ShowModal(form());
    const std::int16_t code = dialog.readActionValue();
    if (code == kDoNotReboot)
        return;
    std::u16string parameters = u"/r /t 0";
    if (code == kRebootLosingData)
        parameters += u" /f";
    ShellOpen(m_platform, u"ECHO", u"off", kWindowMinimised);
    ShellOpen(m_platform, u"SHUTDOWN", parameters, kWindowMinimised);
}

} // namespace tarnwick
