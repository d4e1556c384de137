#include "reboot/frmBootOptions.h"

#include "fade/mod_BackgroundFade.h"
#include "platform/forms/Units.h"
#include "resources/BootOptionsDesign.h"
#include "sound/SoundCue.h"

namespace tarnwick {

namespace {

// The options in their array: 0 warns about unsaved data, 1 loses it, 2 cancels.
constexpr std::int16_t kWarnOption = 0;
constexpr std::int16_t kForceOption = 1;
constexpr std::int16_t kCancelOption = 2;
constexpr std::u16string_view kOptions = u"optRebootType";

using forms::kFormEvents;

constexpr forms::MemberHandler<frmBootOptions> kHandlers[] = {
    { kFormEvents, forms::onLoad<&frmBootOptions::Form_Load> },
    { kFormEvents, forms::onUnload<&frmBootOptions::Form_Unload> },
    { kFormEvents, forms::onKeyDown<&frmBootOptions::Form_KeyDown> },
    { u"comOK", forms::onClick<&frmBootOptions::comOK_Click> },
    { u"comOK", forms::onKeyDown<&frmBootOptions::comOK_KeyDown> },
    { kOptions, forms::onClick<&frmBootOptions::optRebootType_Click> },
    { kOptions, forms::onKeyDown<&frmBootOptions::optRebootType_KeyDown> },
};

} // namespace

frmBootOptions::frmBootOptions(Platform& platform, forms::Form& owner)
    : m_platform(platform)
    , m_owner(owner)
    , m_form(resources::bootOptionsDesign(), platform.forms, forms::FormEvents(*this, kHandlers))
{
}

void frmBootOptions::Form_Load()
{
    forms::Form& self = form();
    self.setIcon(m_owner.Icon());
    self.control(u"imgPling").setPicture(self.Icon());
    actionValue = RebootAction::DoNotReboot;
    BackgroundFade(m_platform, self, kDialogFadeTop, kDialogFadeBottom);
    colourOptionsFromBackground();
}

// Each option takes the grey of the gradient row under its top edge, so the options sit on
// the gradient instead of on grey boxes. The fade has left the form in pixels.
void frmBootOptions::colourOptionsFromBackground()
{
    forms::Form& self = form();
    for (std::int16_t index = kWarnOption; index <= kCancelOption; ++index) {
        forms::Control& option = self.control(kOptions, index);
        const float top = option.Top();
        option.setBackColor(self.Point(0, top));
    }
}

bool frmBootOptions::optionSelected(std::int16_t index)
{
    return form().control(kOptions, index).Value();
}

void frmBootOptions::comOK_Click()
{
    if (optionSelected(kWarnOption))
        actionValue = RebootAction::RebootWithWarning;
    if (optionSelected(kForceOption))
        actionValue = RebootAction::RebootLosingData;
    if (optionSelected(kCancelOption))
        actionValue = RebootAction::DoNotReboot;
    form().Unload();
}

// Any of these keys closes the dialog without touching the answer, so it answers 2.
void frmBootOptions::Form_KeyDown(std::int16_t& keyCode, std::int16_t)
{
    if (keyCode == forms::kKeyEscape)
        form().Unload();
    if (keyCode == forms::kKeyPause)
        form().Unload();
    if (keyCode == forms::kKeySpace)
        form().Unload();
}

// Space is the key that presses a focused button: on OK it must not also close the dialog
// through the form's key handler.
void frmBootOptions::comOK_KeyDown(std::int16_t& keyCode, std::int16_t shift)
{
    if (keyCode == forms::kKeySpace)
        keyCode = 0;
    Form_KeyDown(keyCode, shift);
}

// The form does not preview its controls' keys, so each control passes them on by hand.
void frmBootOptions::optRebootType_KeyDown(std::int16_t, std::int16_t& keyCode, std::int16_t shift)
{
    Form_KeyDown(keyCode, shift);
}

void frmBootOptions::optRebootType_Click(std::int16_t) { PlayCue(m_platform, kBootOptionClickCue); }

// Every way out comes through here, so every close sounds the same.
void frmBootOptions::Form_Unload() { PlayCue(m_platform, kBootOptionsClosingCue); }

} // namespace tarnwick
