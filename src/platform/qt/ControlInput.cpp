#include "platform/qt/ControlInput.h"

#include "platform/forms/Form.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/QtInputCodes.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace tarnwick::qt {

namespace {

bool isButton(const forms::Control& control)
{
    return control.kind() == forms::ControlKind::CommandButton
        || control.kind() == forms::ControlKind::OptionButton;
}

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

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
    if (!control)
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(*form, *control, widget, static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(*form, *control, widget, static_cast<QMouseEvent&>(*event));
    case QEvent::KeyPress:
        return keyPress(*form, *control, widget, static_cast<QKeyEvent&>(*event));
    default:
        return false;
    }
}

bool ControlInput::mousePress(
    forms::Form& form, forms::Control& control, QWidget& widget, QMouseEvent& event)
{
    const std::int16_t button = mouseButton(event.button());
    if (button == 0)
        return false;
    // A disabled control's presses belong to the form beneath it; Qt would drop them.
    const bool enabled = widget.isEnabled();
    const QPointF at = enabled ? event.position() : widget.mapToParent(event.position());
    form.raiseMouseDown(enabled ? control.name() : forms::kFormEvents,
        enabled ? control.index() : std::int16_t { -1 }, button, shiftState(event.modifiers()),
        form.fromTwips(static_cast<float>(at.x()) * forms::kTwipsPerPixel),
        form.fromTwips(static_cast<float>(at.y()) * forms::kTwipsPerPixel));
    // Only the left button presses a button, and nothing reaches a control whose form
    // unloaded meanwhile. Labels and images keep their presses from reaching the form.
    if (!m_form())
        return true;
    if (!isButton(control) || button != forms::kLeftButton)
        return true;
    // Buttons take the focus only from the left button, as they do on Windows; their
    // focus policy keeps Qt from giving it on any press.
    if (enabled)
        widget.setFocus(Qt::MouseFocusReason);
    return false;
}

bool ControlInput::mouseRelease(
    forms::Form& form, forms::Control& control, QWidget& widget, QMouseEvent& event)
{
    if (isButton(control))
        return event.button() != Qt::LeftButton;
    if (widget.isEnabled() && event.button() == Qt::LeftButton
        && widget.rect().contains(event.position().toPoint()))
        form.raiseClick(control.name(), control.index());
    return true;
}

bool ControlInput::keyPress(
    forms::Form& form, forms::Control& control, QWidget& widget, QKeyEvent& event)
{
    std::int16_t keyCode = virtualKey(event.key(), event.modifiers());
    // Tab moves the focus; the handlers never see it while a control has the focus.
    if (keyCode == 0 || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return false;
    const std::int16_t shift = shiftState(event.modifiers());
    if (form.design().keyPreview) {
        form.raiseKeyDown(forms::kFormEvents, -1, keyCode, shift);
        if (!m_form() || keyCode == 0)
            return true;
    }
    form.raiseKeyDown(control.name(), control.index(), keyCode, shift);
    // A handler that cleared the key code has eaten the key, and a form that unloaded
    // takes no more input.
    if (!m_form() || keyCode == 0)
        return true;
    // Enter presses the focused command button, as on Windows, where no form names a
    // default button.
    if (isEnter(event) && control.kind() == forms::ControlKind::CommandButton) {
        static_cast<QAbstractButton&>(widget).click();
        return true;
    }
    return false;
}

} // namespace tarnwick::qt
