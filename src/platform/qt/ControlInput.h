#pragma once

#include "platform/forms/Input.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace tarnwick::forms {
class Control;
class Form;
} // namespace tarnwick::forms

namespace tarnwick::qt {

class ControlWidgets;

/// Watches the controls' widgets and hands what the user does to them to the form
/// (Form::mouseDown, mouseUp, keyDown), letting Qt go on only where the form says so.
class ControlInput final : public QObject {
public:
    using FormAccess = std::function<forms::Form*()>;

    /// `form` answers the form while it is loaded and null after it has unloaded.
    ControlInput(const ControlWidgets& widgets, FormAccess form, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mousePress(forms::Form& form, forms::Control& control, QWidget& widget, QMouseEvent& event,
        forms::Press press);
    bool mouseRelease(
        forms::Form& form, forms::Control& control, QWidget& widget, QMouseEvent& event);
    bool keyPress(forms::Form& form, forms::Control& control, QKeyEvent& event);

    const ControlWidgets& m_widgets;
    FormAccess m_form;
};

} // namespace tarnwick::qt
