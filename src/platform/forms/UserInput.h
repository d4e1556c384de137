#pragma once

#include "platform/forms/Input.h"

#include <cstdint>

namespace tarnwick::forms {

class Control;
class Form;

/// What a key, a mouse press or a toolkit's click means to a form: which events it raises,
/// in which order, and what the view does with the native input afterwards. Every runtime's
/// view reports its input here, through the form (Form::keyDown, mouseDown, mouseUp, click).
class UserInput {
public:
    explicit UserInput(Form& form)
        : m_form(form)
    {
    }

    InputOutcome keyDown(Control* focus, std::int16_t keyCode, std::int16_t shift);
    InputOutcome mouseDown(
        Control* control, std::int16_t button, std::int16_t shift, float x, float y, Press press);
    InputOutcome mouseUp(Control& control, std::int16_t button, bool over);
    void click(Control& control);

private:
    InputOutcome keyToControl(Control& focus, std::int16_t keyCode, std::int16_t shift);

    Form& m_form;
    // A label or image the left button went down on, which it clicks when it comes up there.
    Control* m_pressed = nullptr;
};

} // namespace tarnwick::forms
