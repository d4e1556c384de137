#include "main_window/frmMainWindow.h"

#include "about/ShowAbout.h"
#include "about/frmAboutApp.h"
#include "help/HelpCommands.h"
#include "launch/mod_FileOpen.h"
#include "reboot/RebootCommand.h"
#include "reboot/frmBootOptions.h"
#include "resources/MainWindowDesign.h"

namespace tarnwick {

frmMainWindow::frmMainWindow(Platform& platform)
    : m_platform(platform)
    , m_form(resources::mainWindowDesign(), platform.forms, [this] { return bindEvents(); })
{
}

frmMainWindow::~frmMainWindow() = default;

forms::FormEvents frmMainWindow::bindEvents()
{
    forms::FormEvents events;
    events.load = [this] { Form_Load(); };
    events.onClick(u"comStopAudio", [this](std::int16_t) { comStopAudio_Click(); });
    events.onClick(u"comStartAudio", [this](std::int16_t) { comStartAudio_Click(); });
    events.onClick(u"comAudioTest", [this](std::int16_t) { comAudioTest_Click(); });
    events.onClick(u"comDeviceManager", [this](std::int16_t) { comDeviceManager_Click(); });
    events.onClick(u"comRebootComputer", [this](std::int16_t) { comRebootComputer_Click(); });
    events.onTimer(u"timAudioTimer", [this] { timAudioTimer_Timer(); });
    events.onClick(u"menu_AudioType", [this](std::int16_t index) { menu_AudioType_Click(index); });
    events.onClick(u"menu_About", [this](std::int16_t) { menu_About_Click(); });
    events.onClick(u"menu_Help", [this](std::int16_t) { menu_Help_Click(); });
    events.onClick(u"menu_HelpFilePathSet", [this](std::int16_t) { menu_HelpFilePathSet_Click(); });
    bindMouseDowns(events);
    return events;
}

void frmMainWindow::Form_Load()
{
    form().control(u"comAudioTest").setCaption(u"Audio t&est  (Play)");
}

// Stopping the audio service asks for no confirmation: the user came here because sound is broken.
void frmMainWindow::comStopAudio_Click()
{
    ShellOpen(m_platform, u"net", u"stop audiosrv", WindowMode::Normal);
}

void frmMainWindow::comStartAudio_Click()
{
    ShellOpen(m_platform, u"net", u"start audiosrv", WindowMode::Normal);
}

void frmMainWindow::comDeviceManager_Click()
{
    const std::u16string target = m_platform.Environ(u"SystemRoot") + u"\\System32\\devmgmt.msc";
    ShellOpen(m_platform, target, u"", WindowMode::Minimised);
}

void frmMainWindow::comRebootComputer_Click()
{
    frmBootOptions& dialog = bootOptions();
    dialog.form().ShowModal(form());
    RunRebootCommand(m_platform, dialog.readActionValue());
}

void frmMainWindow::menu_About_Click() { ShowAbout(m_platform, aboutApp(), form()); }

void frmMainWindow::menu_Help_Click() { ShowHelp(m_platform); }

void frmMainWindow::menu_HelpFilePathSet_Click() { SetHelpLocation(m_platform, form()); }

frmBootOptions& frmMainWindow::bootOptions()
{
    if (!m_bootOptions)
        m_bootOptions = std::make_unique<frmBootOptions>(m_platform, form());
    return *m_bootOptions;
}

frmAboutApp& frmMainWindow::aboutApp()
{
    if (!m_aboutApp)
        m_aboutApp = std::make_unique<frmAboutApp>(m_platform);
    return *m_aboutApp;
}

} // namespace tarnwick
