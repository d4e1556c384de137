#include "platform/forms/UserInput.h"

#include "platform/forms/Form.h"

namespace tarnwick::forms {

namespace {

InputOutcome usedUpUnless(bool native)
{
    return native ? InputOutcome::Native : InputOutcome::UsedUp;
}

} // namespace

InputOutcome UserInput::keyDown(Control* focus, std::int16_t keyCode, std::int16_t shift)
{
    if (!m_form.isLoaded())
        return InputOutcome::UsedUp;
    if (keyCode == 0)
        return InputOutcome::Native;
    if (focus)
        return keyToControl(*focus, keyCode, shift);
    m_form.raiseKeyDown(kFormEvents, -1, keyCode, shift);
    return usedUpUnless(m_form.isLoaded() && keyCode != 0);
}

InputOutcome UserInput::keyToControl(Control& focus, std::int16_t keyCode, std::int16_t shift)
{
    // Tab moves the focus; the handlers never see it while a control has the focus.
    if (keyCode == kKeyTab)
        return InputOutcome::Native;
    const std::int16_t pressed = keyCode;
    if (m_form.design().keyPreview) {
        m_form.raiseKeyDown(kFormEvents, -1, keyCode, shift);
        if (!m_form.isLoaded() || keyCode == 0)
            return InputOutcome::UsedUp;
    }
    m_form.raiseKeyDown(focus.name(), focus.index(), keyCode, shift);
    // A handler that cleared the key code has eaten the key, and a form that unloaded
    // takes no more input.
    if (!m_form.isLoaded() || keyCode == 0)
        return InputOutcome::UsedUp;
    // Enter clicks the focused command button, as on Windows, where no form names a
    // default button.
    if (pressed == kKeyEnter && focus.kind() == ControlKind::CommandButton) {
        click(focus);
        return InputOutcome::UsedUp;
    }
    return InputOutcome::Native;
}

InputOutcome UserInput::mouseDown(
    Control* control, std::int16_t button, std::int16_t shift, float x, float y, Press press)
{
    if (!m_form.isLoaded() || button == 0)
        return InputOutcome::UsedUp;
    const ScreenScale scale = m_form.scale();
    // A disabled control's presses belong to the form beneath it, at its place there.
    if (control && !control->Enabled()) {
        x += static_cast<float>(scale.pixels(control->leftTwips()));
        y += static_cast<float>(scale.pixels(control->topTwips()));
        control = nullptr;
    }
    const float formX = m_form.fromTwips(scale.twips(x));
    const float formY = m_form.fromTwips(scale.twips(y));
    // A double click on a label or an image is one click: its second press arms none.
    const bool armsClick
        = control && !control->isButton() && button == kLeftButton && press == Press::Single;
    m_pressed = armsClick ? control : nullptr;
    if (control)
        m_form.raiseMouseDown(control->name(), control->index(), button, shift, formX, formY);
    else
        m_form.raiseMouseDown(kFormEvents, -1, button, shift, formX, formY);
    // Only the left button presses a button, and nothing reaches a control whose form
    // unloaded meanwhile. Labels and images are pressed by nothing.
    return usedUpUnless(
        m_form.isLoaded() && control && control->isButton() && button == kLeftButton);
}

InputOutcome UserInput::mouseUp(Control& control, std::int16_t button, bool over)
{
    const bool pressedHere = m_pressed == &control;
    if (button == kLeftButton)
        m_pressed = nullptr;
    if (!m_form.isLoaded() || !control.Enabled())
        return InputOutcome::UsedUp;
    if (control.isButton())
        return usedUpUnless(button == kLeftButton);
    if (pressedHere && button == kLeftButton && over)
        click(control);
    return InputOutcome::UsedUp;
}

void UserInput::click(Control& control)
{
    if (!m_form.isLoaded())
        return;
    // An option is selected before its Click runs, so that the handler reads the new choice.
    if (control.kind() == ControlKind::OptionButton) {
        control.setValue(true);
        if (!m_form.isLoaded())
            return;
    }
    m_form.raiseClick(control.name(), control.index());
}

} // namespace tarnwick::forms
