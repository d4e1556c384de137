#pragma once

#include "platform/forms/FormDesign.h"

#include <cstdint>
#include <string>

namespace tarnwick::forms {

class Form;

/// A control of a loaded form. Geometry is kept in twips and read and written in the
/// form's scale, as the program sees it.
class Control {
public:
    Control(Form& form, const ControlDesign& design);

    const ControlDesign& design() const { return m_design; }
    std::u16string_view name() const { return m_design.name; }
    std::int16_t index() const { return m_design.index; }
    ControlKind kind() const { return m_design.kind; }
    Form& form() const { return m_form; }
    /// Command and option buttons: the left button presses them, the toolkit clicks them.
    bool isButton() const
    {
        return kind() == ControlKind::CommandButton || kind() == ControlKind::OptionButton;
    }
    /// Whether the control takes the focus at all: its design gives it a tab index.
    bool takesFocus() const { return m_design.tabIndex >= 0 && kind() != ControlKind::Timer; }

    const std::u16string& Caption() const { return m_caption; }
    void setCaption(std::u16string caption);

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    // Geometry in twips, whatever the form's scale: for the toolkit.
    float leftTwips() const { return m_left; }
    float topTwips() const { return m_top; }
    float widthTwips() const { return m_width; }
    float heightTwips() const { return m_height; }

    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Option buttons: selecting one clears the others of the form.
    bool Value() const { return m_value; }
    void setValue(bool value);

    std::uint32_t BackColor() const { return m_backColour; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t ForeColor() const { return m_foreColour; }

    PicturePtr Picture() const { return m_picture; }
    void setPicture(PicturePtr picture);

    // Timers: ticks come every Interval milliseconds while Enabled and Interval > 0.
    std::int32_t Interval() const { return m_interval; }
    void setInterval(std::int32_t milliseconds);
    bool isTicking() const { return m_enabled && m_interval > 0; }

private:
    friend class Form;
    void fitToCaption();
    void setSelected(bool selected);

    Form& m_form;
    ControlDesign m_design;
    std::u16string m_caption;
    float m_left, m_top, m_width, m_height;
    bool m_visible, m_enabled, m_value;
    std::uint32_t m_backColour, m_foreColour;
    PicturePtr m_picture;
    std::int32_t m_interval;
};

} // namespace tarnwick::forms
