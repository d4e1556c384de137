#include "main_window/frmMainWindow.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/posix/ProgramFolder.h"
#include "resources/AppInformation.h"

#include <QApplication>

// Hands control to the main window on the Linux platform; the program ends when that window
// closes.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    tarnwick::LinuxPlatform platform(
        tarnwick::resources::appInformation(tarnwick::posix::programFolder()));
    tarnwick::frmMainWindow mainWindow(platform.platform());
    mainWindow.Show();
    return QApplication::exec();
}
