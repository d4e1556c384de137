#include "main_window/frmMainWindow.h"
#include "platform/posix/GlibCaseMapping.h"
#include "platform/posix/ModuleLocation.h"
#include "platform/posix/ModuleSound.h"
#include "platform/posix/PosixEnvironment.h"
#include "platform/posix/PosixProfile.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/PosixShell.h"
#include "platform/posix/ProgramFolder.h"
#include "platform/posix/Utf8CodePage.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFormsHost.h"
#include "platform/qt/QtGdi.h"
#include "platform/qt/QtText.h"
#include "resources/AppInformation.h"

#include <QApplication>

// Wires the Linux backends together and hands control to the main window; the program
// ends when that window closes.
int main(int, char** argv)
{
    // The program takes no command line, so the toolkit's own options (-qwindowtitle,
    // -qwindowgeometry, ...) must not reach it either: it sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);

    tarnwick::posix::GlibCaseMapping caseMapping;
    tarnwick::posix::Utf8CodePage codePage;
    tarnwick::rt::installCaseMapping(&caseMapping);
    tarnwick::rt::installCodePage(&codePage);

    const tarnwick::forms::AppInfo app
        = tarnwick::resources::appInformation(tarnwick::posix::programFolder());
    QApplication::setApplicationName(tarnwick::qt::toQString(app.productName));
    QApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));

    tarnwick::posix::PosixShell shell;
    tarnwick::posix::ModuleSound sound(tarnwick::posix::moduleLocation("libtarnwick_sound.so"));
    tarnwick::qt::QtFormsHost forms;
    tarnwick::qt::QtGdi gdi(forms.images());
    tarnwick::posix::PosixRegistry registry;
    tarnwick::posix::PosixProfile profile;
    tarnwick::qt::QtDialogs dialogs;
    tarnwick::posix::PosixEnvironment environment;
    tarnwick::Platform platform { shell, sound, gdi, registry, profile, forms, dialogs, environment,
        app };

    tarnwick::frmMainWindow mainWindow(platform);
    mainWindow.Show();
    return QApplication::exec();
}
