/*
 * A control's run-time state, seeded from its design record, with its geometry stored in twips and
 * converted through the owning form's scale on every read and write. Each setter stores the value
 * first and then, only when the form has a view, tells the view which property changed; without a
 * view the values are simply kept. An option button sent a true value passes the selection to the
 * form's selectOption instead of storing it, and setSelected changes the value without going
 * through the form.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"

namespace tarnwick::forms {

namespace {

// The system's button face and window text colours.
constexpr std::uint32_t kButtonFace = 0xF0F0F0;
constexpr std::uint32_t kWindowText = 0x000000;

} // namespace

// Positions and sizes come from the design as twips. Colours the design leaves out fall back to
// the button face and window text colours.
Control::Control(Form& form, const ControlDesign& design)
    : m_form(form)
    , m_design(design)
    , m_caption(design.caption)
    , m_left(static_cast<float>(design.left))
    , m_top(static_cast<float>(design.top))
    , m_width(static_cast<float>(design.width))
    , m_height(static_cast<float>(design.height))
    , m_visible(design.visible)
    , m_enabled(design.enabled)
    , m_value(design.value)
    , m_backColour(design.backColour.value_or(kButtonFace))
    , m_foreColour(design.foreColour.value_or(kWindowText))
    , m_interval(design.interval)
{
}

void Control::setCaption(std::u16string caption)
{
    m_caption = std::move(caption);
    // The view hears of the caption before fitToCaption may report the new size.
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Caption);
    fitToCaption();
}

void Control::fitToCaption()
{
    FormView* view = m_form.view();
    // Only auto-sized controls with a view are resized.
    if (!m_design.autoSize || !view)
        return;
    // The measured size is already in twips, so it is stored without toTwips.
    const TwipsSize size = view->measureCaption(*this);
    m_width = size.width;
    m_height = size.height;
    view->controlChanged(*this, ControlProperty::Geometry);
}

// The results use the form's current scale mode, so the same stored twips read differently after
// setScaleMode.
float Control::Left() const { return m_form.fromTwips(m_left); }
float Control::Top() const { return m_form.fromTwips(m_top); }
float Control::Width() const { return m_form.fromTwips(m_width); }
float Control::Height() const { return m_form.fromTwips(m_height); }

void Control::setLeft(float left)
{
    m_left = m_form.toTwips(left);
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Geometry);
}

void Control::setTop(float top)
{
    m_top = m_form.toTwips(top);
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Geometry);
}

void Control::setWidth(float width)
{
    m_width = m_form.toTwips(width);
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Geometry);
}

void Control::setHeight(float height)
{
    m_height = m_form.toTwips(height);
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Geometry);
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Visible);
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // For a timer, enabling is reported as a Timer change, the same property that setInterval
    // reports.
    if (FormView* view = m_form.view())
        view->controlChanged(*this,
            kind() == ControlKind::Timer ? ControlProperty::Timer : ControlProperty::Enabled);
}

void Control::setValue(bool value)
{
    // Only a true value on an option button goes to the form, and then nothing is stored here;
    // false is stored like any other value.
    if (value && kind() == ControlKind::OptionButton) {
        m_form.selectOption(*this);
        return;
    }
    m_value = value;
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Value);
}

void Control::setBackColor(std::uint32_t colour)
{
    m_backColour = colour;
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::BackColour);
}

void Control::setPicture(PicturePtr picture)
{
    m_picture = std::move(picture);
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Picture);
}

void Control::setInterval(std::int32_t milliseconds)
{
    m_interval = milliseconds;
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Timer);
}

} // namespace tarnwick::forms

namespace tarnwick::forms {

void Control::setSelected(bool selected)
{
    // An unchanged value sends no notification. This path never calls selectOption, so the form
    // can call it while handling a selection without looping back.
    if (m_value == selected)
        return;
    m_value = selected;
    if (FormView* view = m_form.view())
        view->controlChanged(*this, ControlProperty::Value);
}

} // namespace tarnwick::forms
