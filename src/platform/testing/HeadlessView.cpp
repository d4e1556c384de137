/*
 * Plays a form's window without a screen. It keeps the form's canvas sized to the client area and
 * tracks the frame position, the focus and the shown state. It turns presses and keys into the
 * form's mouse, key and click calls. Any form call may unload the form and call destroy(), so each
 * step after such a call checks m_destroyed again before using the form.
 */
#include "platform/testing/HeadlessView.h"

#include "platform/forms/Form.h"

#include <algorithm>
#include <cmath>

namespace tarnwick::testing {

HeadlessView::HeadlessView(forms::Form& form, CanvasRegistry& canvases)
    : m_form(&form)
    , m_canvases(canvases)
    , m_dc(canvases.add(m_canvas))
{
    // The canvas was registered above, so drawing can reach it through m_dc before the first show.
    fitCanvas();
}

HeadlessView::~HeadlessView()
{
    // destroy() already removed the handle, so it is not removed twice.
    if (!m_destroyed)
        m_canvases.remove(m_dc);
}

void HeadlessView::formChanged(forms::FormProperty property)
{
    const forms::ScreenScale scale = m_form->scale();
    if (property == forms::FormProperty::Size)
        fitCanvas();
    else if (property == forms::FormProperty::Position)
        moveTo({ scale.pixels(m_form->Left()), scale.pixels(m_form->Top()) });
}

void HeadlessView::fitCanvas()
{
    const forms::ScreenScale scale = m_form->scale();
    // The canvas is the client area in pixels; the frame adds the border size kFrame to it.
    m_canvas.resize(
        scale.pixels(m_form->clientWidthTwips()), scale.pixels(m_form->clientHeightTwips()));
    m_frame.width = m_canvas.width + scale.pixels(kFrame.width);
    m_frame.height = m_canvas.height + scale.pixels(kFrame.height);
}

forms::TwipsSize HeadlessView::measureCaption(const forms::Control& label)
{
    const forms::FontDesign& font = label.design().font;
    // A font of 0 points or less falls back to the form's font, and sizes scale from 8.25 points.
    const double points = font.points > 0 ? font.points : m_form->design().font.points;
    const float scale = static_cast<float>(points / 8.25);
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t current = 0;
    const std::u16string& caption = label.Caption();
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Only a CR LF pair breaks a line; a lone CR or LF counts as a character. For "ab\r\ncde"
        // at 8.25 points the result is 3 character widths by 2 line heights.
        if (caption[i] == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
            ++i;
        } else {
            ++current;
        }
    }
    longest = std::max(longest, current);
    return { std::round(static_cast<float>(longest) * kCharWidthTwips * scale),
        std::round(static_cast<float>(lines) * kLineHeightTwips * scale) };
}

void HeadlessView::show(forms::ShowStep step)
{
    if (m_destroyed)
        return;
    m_shown = true;
    // Only the first show step places the window, sets the first focus and activates the window.
    if (step != forms::ShowStep::First)
        return;
    placeAtStart();
    m_focus = m_form->firstFocus();
    // There is no event loop to wait on: the window is active as soon as it shows.
    m_form->windowActivated();
}

void HeadlessView::placeAtStart()
{
    std::optional<forms::ScreenRect> owner;
    // The owner's frame is passed only while the owner is shown. When no start position comes
    // back, the frame stays where it is.
    if (m_owner && m_owner->isShown())
        owner = m_owner->frame();
    if (const auto topLeft
        = m_form->startUpTopLeft({ m_frame.width, m_frame.height }, owner, kScreen))
        moveTo(*topLeft);
}

void HeadlessView::moveTo(forms::ScreenPoint topLeft)
{
    m_frame.left = topLeft.x;
    m_frame.top = topLeft.y;
    const forms::ScreenScale scale = m_form->scale();
    m_form->windowMoved(
        scale.twips(static_cast<float>(topLeft.x)), scale.twips(static_cast<float>(topLeft.y)));
}

void HeadlessView::press(forms::Control* control, std::int16_t button, std::int16_t shift, float x,
    float y, forms::Press kind)
{
    if (m_destroyed)
        return;
    const forms::InputOutcome down = m_form->mouseDown(control, button, shift, x, y, kind);
    // A press on the form itself, with a null control, or one that unloaded the form ends after
    // MouseDown.
    if (!control || m_destroyed)
        return;
    // The button the press went down on takes the focus and clicks when it comes up.
    if (down == forms::InputOutcome::Native && control->isButton())
        m_focus = control;
    const forms::InputOutcome up = m_form->mouseUp(*control, button, true);
    if (up == forms::InputOutcome::Native && !m_destroyed && control->isButton())
        m_form->click(*control);
}

void HeadlessView::key(std::int16_t keyCode, std::int16_t shift)
{
    // keyDown may unload the form, hence the second m_destroyed check. A key the form handled
    // itself gets no default action.
    if (m_destroyed || m_form->keyDown(m_focus, keyCode, shift) != forms::InputOutcome::Native
        || !m_focus || m_destroyed)
        return;
    // What the toolkit does with a key the form left alone: Tab moves the focus, Space
    // presses the focused button.
    if (keyCode == forms::kKeyTab)
        m_focus = m_form->nextFocus(m_focus,
            (shift & forms::kShiftMask) ? forms::FocusStep::Backward : forms::FocusStep::Forward);
    else if (keyCode == forms::kKeySpace && m_focus->isButton())
        m_form->click(*m_focus);
}

void HeadlessView::activate()
{
    if (!m_destroyed)
        m_form->windowActivated();
}

void HeadlessView::destroy()
{
    // Drops the canvas handle as well, so the drawing functions no longer find this canvas once
    // the window is gone.
    m_destroyed = true;
    m_shown = false;
    m_focus = nullptr;
    m_canvases.remove(m_dc);
}

} // namespace tarnwick::testing
