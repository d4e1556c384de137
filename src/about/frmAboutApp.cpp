#include "about/frmAboutApp.h"

#include "launch/mod_FileOpen.h"
#include "platform/runtime/Text.h"
#include "resources/AboutAppDesign.h"
#include "sound/SoundCue.h"

namespace tarnwick {

namespace {

using forms::kFormEvents;

constexpr forms::MemberHandler<frmAboutApp> kHandlers[] = {
    { kFormEvents, forms::onLoad<&frmAboutApp::Form_Load> },
    { kFormEvents, forms::onActivate<&frmAboutApp::Form_Activate> },
    { u"com_OK", forms::onClick<&frmAboutApp::com_OK_Click> },
    { u"lab_Website_URL", forms::onClick<&frmAboutApp::lab_Website_URL_Click> },
    { u"lab_Email_address", forms::onClick<&frmAboutApp::lab_Email_address_Click> },
    { kFormEvents, forms::onKeyDown<&frmAboutApp::Form_KeyDown> },
    { u"com_OK", forms::onKeyDown<&frmAboutApp::com_OK_KeyDown> },
};

} // namespace

frmAboutApp::frmAboutApp(Platform& platform)
    : m_platform(platform)
    , m_form(resources::aboutAppDesign(), platform.forms, forms::FormEvents(*this, kHandlers))
{
}

void frmAboutApp::Form_Load()
{
    m_laidOut = false;
    PlayCue(m_platform, kAboutOpeningCue);
}

void frmAboutApp::com_OK_Click() { unloadDialog(); }

void frmAboutApp::unloadDialog()
{
    // Going through the holder of an unloaded dialog would load it again.
    if (m_form.isLoaded())
        m_form.get().Unload();
}

void frmAboutApp::lab_Website_URL_Click()
{
    const std::u16string address = form().control(u"lab_Website_URL").Caption();
    if (ShellOpen(m_platform, address, u"", WindowMode::Normal) != kShellOpened)
        reportLaunchFailure(u"Can't open your web browser!");
}

void frmAboutApp::lab_Email_address_Click()
{
    const std::u16string address = form().control(u"lab_Email_address").Caption();
    if (ShellOpen(m_platform, u"MailTo:" + address, u"", WindowMode::Normal) != kShellOpened)
        reportLaunchFailure(u"Can't open your email program!");
}

// The dialog stays open: the user may still copy the address by hand.
void frmAboutApp::reportLaunchFailure(const char16_t* prompt)
{
    m_platform.MsgBox(prompt, forms::kMsgExclamation, m_platform.app.productName + u" - Error:");
}

void frmAboutApp::Form_KeyDown(std::int16_t& keyCode, std::int16_t /*shift*/)
{
    if (keyCode == forms::kKeyEscape)
        unloadDialog();
    if (keyCode == forms::kKeyPause)
        unloadDialog();
    if (keyCode == forms::kKeySpace)
        unloadDialog();
    // Every key that reaches the dialog is reported with its code, the closing keys too:
    // for those the dialog has already gone when the box appears.
    m_platform.MsgBox(rt::digits(keyCode), forms::kMsgOkOnly);
}

// OK holds the focus whenever the dialog is up, so this is the road every key takes.
void frmAboutApp::com_OK_KeyDown(std::int16_t& keyCode, std::int16_t shift)
{
    Form_KeyDown(keyCode, shift);
}

} // namespace tarnwick
