/*
 * Routes mouse and key events from the controls' widgets to the form and reports whether Qt should
 * still handle them. eventFilter finds the control behind the watched widget through
 * ControlWidgets and dispatches to one handler per event kind. Returning true consumes the event,
 * while false lets Qt process it.
 */
#include "platform/qt/ControlInput.h"

#include "platform/forms/Form.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/QtInputCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tarnwick::qt {

namespace {

bool usedUp(forms::InputOutcome outcome) { return outcome == forms::InputOutcome::UsedUp; }

} // namespace

ControlInput::ControlInput(const ControlWidgets& widgets, FormAccess form, QObject* parent)
    : QObject(parent)
    , m_widgets(widgets)
    , m_form(std::move(form))
{
}

bool ControlInput::eventFilter(QObject* watched, QEvent* event)
{
    forms::Form* form = m_form();
    forms::Control* control = form ? m_widgets.control(watched) : nullptr;
    // Without a loaded form, or for a widget that belongs to no control, the event goes on to Qt
    // untouched.
    if (!control)
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(
            *form, *control, widget, static_cast<QMouseEvent&>(*event), forms::Press::Single);
    case QEvent::MouseButtonDblClick:
        return mousePress(
            *form, *control, widget, static_cast<QMouseEvent&>(*event), forms::Press::Double);
    case QEvent::MouseButtonRelease:
        return mouseRelease(*form, *control, widget, static_cast<QMouseEvent&>(*event));
    case QEvent::KeyPress:
        return keyPress(*form, *control, static_cast<QKeyEvent&>(*event));
    default:
        return false;
    }
}

bool ControlInput::mousePress(forms::Form& form, forms::Control& control, QWidget& widget,
    QMouseEvent& event, forms::Press press)
{
    const std::int16_t button = mouseButton(event.button());
    // Zero means a button the form has no code for, and Qt handles it as usual.
    if (button == 0)
        return false;
    // position() is in the widget's own coordinates, which the form receives as floats.
    const QPointF at = event.position();
    const forms::InputOutcome outcome
        = form.mouseDown(&control, button, shiftState(event.modifiers()),
            static_cast<float>(at.x()), static_cast<float>(at.y()), press);
    if (usedUp(outcome))
        return true;
    // The pressed button takes the focus; its focus policy keeps Qt from giving it on a press
    // the form did not let through.
    widget.setFocus(Qt::MouseFocusReason);
    return false;
}

bool ControlInput::mouseRelease(
    forms::Form& form, forms::Control& control, QWidget& widget, QMouseEvent& event)
{
    // Whether the pointer is still over the widget on release lets the form tell a completed click
    // from one dragged off the control.
    return usedUp(form.mouseUp(
        control, mouseButton(event.button()), widget.rect().contains(event.position().toPoint())));
}

bool ControlInput::keyPress(forms::Form& form, forms::Control& control, QKeyEvent& event)
{
    const std::int16_t keyCode = virtualKey(event.key(), event.modifiers());
    // Keys with no virtual-key code go to Qt and are never seen by the form.
    if (keyCode == 0)
        return false;
    return usedUp(form.keyDown(&control, keyCode, shiftState(event.modifiers())));
}

} // namespace tarnwick::qt
