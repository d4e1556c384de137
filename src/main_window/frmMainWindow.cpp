/*
 * Builds the main window from its design and binds each control's events to member handlers
 * through the kHandlers table. It also carries out the simple commands: stopping and starting the
 * audio service with "net", opening Device Manager, and showing the reboot options, About and
 * Help. The boot options and About dialogs are created on first use and kept for the window's
 * lifetime, so each later opening reuses the same object.
 */
#include "main_window/frmMainWindow.h"

#include "about/ShowAbout.h"
#include "about/frmAboutApp.h"
#include "help/HelpCommands.h"
#include "launch/mod_FileOpen.h"
#include "reboot/RebootCommand.h"
#include "reboot/frmBootOptions.h"
#include "resources/MainWindowDesign.h"

namespace tarnwick {

namespace {

using forms::kFormEvents;

// kFormEvents marks events of the form itself. A control name may appear twice, once for its click
// and once for its mouse press, and menu_AudioType's handler receives the item's index.
constexpr forms::MemberHandler<frmMainWindow> kHandlers[] = {
    { kFormEvents, forms::onLoad<&frmMainWindow::Form_Load> },
    { u"comStopAudio", forms::onClick<&frmMainWindow::comStopAudio_Click> },
    { u"comStartAudio", forms::onClick<&frmMainWindow::comStartAudio_Click> },
    { u"comAudioTest", forms::onClick<&frmMainWindow::comAudioTest_Click> },
    { u"comDeviceManager", forms::onClick<&frmMainWindow::comDeviceManager_Click> },
    { u"comRebootComputer", forms::onClick<&frmMainWindow::comRebootComputer_Click> },
    { u"timAudioTimer", forms::onTimer<&frmMainWindow::timAudioTimer_Timer> },
    { u"menu_AudioType", forms::onClick<&frmMainWindow::menu_AudioType_Click> },
    { u"menu_About", forms::onClick<&frmMainWindow::menu_About_Click> },
    { u"menu_Help", forms::onClick<&frmMainWindow::menu_Help_Click> },
    { u"menu_HelpFilePathSet", forms::onClick<&frmMainWindow::menu_HelpFilePathSet_Click> },
    // A right press anywhere on the window, the buttons too, opens the context menu.
    { kFormEvents, forms::onMouseDown<&frmMainWindow::Form_MouseDown> },
    { u"comStopAudio", forms::onMouseDown<&frmMainWindow::comStopAudio_MouseDown> },
    { u"comStartAudio", forms::onMouseDown<&frmMainWindow::comStartAudio_MouseDown> },
    { u"comAudioTest", forms::onMouseDown<&frmMainWindow::comAudioTest_MouseDown> },
    { u"comDeviceManager", forms::onMouseDown<&frmMainWindow::comDeviceManager_MouseDown> },
    { u"comRebootComputer", forms::onMouseDown<&frmMainWindow::comRebootComputer_MouseDown> },
};

} // namespace

// FormEvents keeps *this while the object is still being built. That works because the form is not
// loaded here: the first form() call loads it and runs Form_Load.
frmMainWindow::frmMainWindow(Platform& platform)
    : m_platform(platform)
    , m_form(resources::mainWindowDesign(), platform.forms, forms::FormEvents(*this, kHandlers))
{
}

// Defaulted here, where frmBootOptions and frmAboutApp are complete types, because the unique_ptr
// members need them to destroy their objects.
frmMainWindow::~frmMainWindow() = default;

void frmMainWindow::Form_Load()
{
    // Gives the caption the same "t&est" shortcut that a test click uses.
    form().control(u"comAudioTest").setCaption(u"Audio t&est  (Play)");
}

// Stopping the audio service asks for no confirmation: the user came here because sound is broken.
void frmMainWindow::comStopAudio_Click()
{
    // The result is not checked: ShellOpen reports run-time failures itself, and a shell error
    // goes unreported.
    ShellOpen(m_platform, u"net", u"stop audiosrv", WindowMode::Normal);
}

void frmMainWindow::comStartAudio_Click()
{
    ShellOpen(m_platform, u"net", u"start audiosrv", WindowMode::Normal);
}

void frmMainWindow::comDeviceManager_Click()
{
    // An undefined SystemRoot reads as "", which leaves just "\System32\devmgmt.msc".
    const std::u16string target = m_platform.Environ(u"SystemRoot") + u"\\System32\\devmgmt.msc";
    ShellOpen(m_platform, target, u"", WindowMode::Minimised);
}

void frmMainWindow::comRebootComputer_Click()
{
    // The action value is read only after the modal dialog returns, and RunRebootCommand decides
    // what it means.
    frmBootOptions& dialog = bootOptions();
    dialog.form().ShowModal(form());
    RunRebootCommand(m_platform, dialog.readActionValue());
}

void frmMainWindow::menu_About_Click() { ShowAbout(m_platform, aboutApp(), form()); }

void frmMainWindow::menu_Help_Click() { ShowHelp(m_platform); }

void frmMainWindow::menu_HelpFilePathSet_Click() { SetHelpLocation(m_platform, form()); }

frmBootOptions& frmMainWindow::bootOptions()
{
    // Created once, owned by the main form; the same instance is reused on every later reboot
    // click.
    if (!m_bootOptions)
        m_bootOptions = std::make_unique<frmBootOptions>(m_platform, form());
    return *m_bootOptions;
}

frmAboutApp& frmMainWindow::aboutApp()
{
    // Created once and reused on every later About click.
    if (!m_aboutApp)
        m_aboutApp = std::make_unique<frmAboutApp>(m_platform);
    return *m_aboutApp;
}

} // namespace tarnwick
