#include "app/linux/LinuxPlatform.h"
#include "main_window/frmMainWindow.h"
#include "platform/posix/ProgramFolder.h"
#include "platform/posix/WindowsFolder.h"
#include "resources/AppInformation.h"

#include <QApplication>

// Hands control to the main window on the Linux platform; the program ends when that window
// closes.
int main(int, char** argv)
{
    tarnwick::posix::WindowsFolder::provideSystemRoot();
    // The program takes no command line, so the toolkit's own options (-qwindowtitle,
    // -qwindowgeometry, ...) must not reach it either: it sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
    tarnwick::LinuxPlatform platform(
        tarnwick::resources::appInformation(tarnwick::posix::programFolder()));
    tarnwick::frmMainWindow mainWindow(platform.platform());
    mainWindow.Show();
    return QApplication::exec();
}
