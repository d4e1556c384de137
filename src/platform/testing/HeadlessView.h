#pragma once

#include "platform/forms/FormView.h"
#include "platform/forms/Input.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/testing/HeadlessCanvas.h"

#include <cstdint>

namespace tarnwick::forms {
class Control;
class Form;
} // namespace tarnwick::forms

namespace tarnwick::testing {

/// A window without a screen: text measured by a fixed rule, a fixed frame, an in-memory
/// persistent image, and a screen of its own, so layout, drawing and placement give the same
/// numbers everywhere. The user's gestures come in as a toolkit delivers them and go through
/// the form's rules (Form::keyDown, mouseDown, mouseUp, click) like any view's.
class HeadlessView final : public forms::FormView {
public:
    // A character of the 8.25 point form font is 6 pixels wide and a line 13 pixels high.
    static constexpr float kCharWidthTwips = 90;
    static constexpr float kLineHeightTwips = 195;
    static constexpr forms::TwipsSize kFrame { 90, 405 };
    // The free area of the screen the windows show on, in pixels.
    static constexpr forms::ScreenRect kScreen { 0, 0, 1024, 768 };

    HeadlessView(forms::Form& form, CanvasRegistry& canvases);
    ~HeadlessView() override;

    void formChanged(forms::FormProperty property) override;
    void controlChanged(forms::Control&, forms::ControlProperty) override { }
    void menuChanged(forms::Menu&) override { }
    forms::TwipsSize measureCaption(const forms::Control& label) override;
    forms::TwipsSize frameAllowance() override { return kFrame; }
    win::HDC deviceContext() override { return m_dc; }
    win::COLORREF pixel(int x, int y) override { return m_canvas.at(x, y); }
    void show(forms::ShowStep step) override;
    void destroy() override;

    /// Shows the window next as a modal form over `owner` (may be null).
    void prepareModal(const HeadlessView* owner) { m_owner = owner; }

    // The user. A press is a button going down and up again at x, y pixels inside `control`
    // (null: the form's background); a key goes to the control with the focus.
    void press(forms::Control* control, std::int16_t button, std::int16_t shift, float x, float y,
        forms::Press kind = forms::Press::Single);
    void key(std::int16_t keyCode, std::int16_t shift);
    void setFocus(forms::Control* control) { m_focus = control; }
    /// The window system activates the window.
    void activate();

    forms::Control* focus() const { return m_focus; }
    forms::ScreenRect frame() const { return m_frame; }
    bool isShown() const { return m_shown; }
    bool isDestroyed() const { return m_destroyed; }
    const HeadlessCanvas& canvas() const { return m_canvas; }

private:
    void fitCanvas();
    void placeAtStart();
    void moveTo(forms::ScreenPoint topLeft);

    forms::Form* m_form;
    CanvasRegistry& m_canvases;
    HeadlessCanvas m_canvas;
    win::HDC m_dc;
    const HeadlessView* m_owner = nullptr;
    forms::Control* m_focus = nullptr;
    forms::ScreenRect m_frame;
    bool m_shown = false;
    bool m_destroyed = false;
};

} // namespace tarnwick::testing
