#pragma once

#include "platform/forms/FormView.h"
#include "platform/testing/HeadlessCanvas.h"

namespace tarnwick::forms {
class Form;
}

namespace tarnwick::testing {

/// A window without a screen: text measured by a fixed rule, a fixed frame, and an
/// in-memory persistent image, so layout and drawing give the same numbers everywhere.
class HeadlessView final : public forms::FormView {
public:
    // A character of the 8.25 point form font is 6 pixels wide and a line 13 pixels high.
    static constexpr float kCharWidthTwips = 90;
    static constexpr float kLineHeightTwips = 195;
    static constexpr forms::TwipsSize kFrame { 90, 405 };

    HeadlessView(forms::Form& form, CanvasRegistry& canvases);
    ~HeadlessView() override;

    void formChanged(forms::FormProperty property) override;
    void controlChanged(forms::Control&, forms::ControlProperty) override { }
    void menuChanged(forms::Menu&) override { }
    forms::TwipsSize measureCaption(const forms::Control& label) override;
    forms::TwipsSize frameAllowance() override { return kFrame; }
    win::HDC deviceContext() override { return m_dc; }
    win::COLORREF pixel(int x, int y) override { return m_canvas.at(x, y); }
    void show() override { m_shown = true; }
    void destroy() override;

    bool isShown() const { return m_shown; }
    bool isDestroyed() const { return m_destroyed; }
    const HeadlessCanvas& canvas() const { return m_canvas; }

private:
    void fitCanvas();

    forms::Form& m_form;
    CanvasRegistry& m_canvases;
    HeadlessCanvas m_canvas;
    win::HDC m_dc;
    bool m_shown = false;
    bool m_destroyed = false;
};

} // namespace tarnwick::testing
