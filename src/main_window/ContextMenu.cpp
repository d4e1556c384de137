/*
 * Right-button presses on the window or on any of its five buttons open one shared context menu.
 * Each button handler shifts its press into window coordinates by the button's Left and Top and
 * hands it to Form_MouseDown, which refreshes the captions with the product name, decides whether
 * the help-path command shows, and pops the menu up.
 */
#include "main_window/frmMainWindow.h"

namespace tarnwick {

namespace {

// The menu's top edge sits this far above the pointer.
constexpr float kMenuLift = 128.0f;

} // namespace

void frmMainWindow::Form_MouseDown(std::int16_t button, std::int16_t shift, float x, float y)
{
    // Left and middle presses are ignored.
    if (button != forms::kRightButton)
        return;
    forms::Form& window = form();
    const std::u16string& product = m_platform.app.productName;
    window.menu(u"menu_About").setCaption(u"&About " + product);
    window.menu(u"menu_Help").setCaption(product + u" &help");
    // Shift alone: with Ctrl or Alt as well the command stays hidden.
    window.menu(u"menu_HelpFilePathSet").setVisible(shift == forms::kShiftMask);
    // A press at y 300 puts the menu's top at 172, in the form's current scale units.
    const float top = y - kMenuLift;
    window.PopupMenu(
        window.menu(u"menu"), forms::kPopupCenterAlign, x, top, &window.menu(u"menu_About"));
}

// A press at (10, 5) on a button whose Left is 120 and Top is 40 becomes (130, 45) on the window,
// since Left and Top are read in the form's units.
void frmMainWindow::buttonMouseDown(
    std::u16string_view name, std::int16_t mouseButton, std::int16_t shift, float x, float y)
{
    const forms::Control& button = form().control(name);
    const float windowX = x + button.Left();
    const float windowY = y + button.Top();
    Form_MouseDown(mouseButton, shift, windowX, windowY);
}

void frmMainWindow::comStopAudio_MouseDown(
    std::int16_t button, std::int16_t shift, float x, float y)
{
    buttonMouseDown(u"comStopAudio", button, shift, x, y);
}

void frmMainWindow::comStartAudio_MouseDown(
    std::int16_t button, std::int16_t shift, float x, float y)
{
    buttonMouseDown(u"comStartAudio", button, shift, x, y);
}

void frmMainWindow::comAudioTest_MouseDown(
    std::int16_t button, std::int16_t shift, float x, float y)
{
    buttonMouseDown(u"comAudioTest", button, shift, x, y);
}

void frmMainWindow::comDeviceManager_MouseDown(
    std::int16_t button, std::int16_t shift, float x, float y)
{
    buttonMouseDown(u"comDeviceManager", button, shift, x, y);
}

void frmMainWindow::comRebootComputer_MouseDown(
    std::int16_t button, std::int16_t shift, float x, float y)
{
    buttonMouseDown(u"comRebootComputer", button, shift, x, y);
}

} // namespace tarnwick
