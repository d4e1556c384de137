#pragma once

#include "platform/forms/FormDesign.h"
#include "platform/forms/FormView.h"
#include "platform/forms/ScreenScale.h"

#include <functional>
#include <unordered_map>

class QButtonGroup;
class QObject;
class QWidget;

namespace tarnwick::forms {
class Control;
}

namespace tarnwick::qt {

/// The widgets that show a form's controls, kept in step with the controls' properties.
class ControlWidgets {
public:
    using Clicked = std::function<void(forms::Control&)>;

    /// `clicked` runs when the user clicks a command or option button.
    ControlWidgets(QWidget& parent, const forms::FontDesign& formFont, forms::ScreenScale scale,
        Clicked clicked);

    /// Builds the widget of `control` (timers have none) with `inputFilter` watching it.
    void add(forms::Control& control, QObject& inputFilter);
    void apply(forms::Control& control, forms::ControlProperty property);

    QWidget* widget(const forms::Control& control) const;
    forms::Control* control(const QObject* widget) const;

private:
    QWidget* create(forms::Control& control);
    void applyAll(forms::Control& control, QWidget& widget);
    void applyGeometry(const forms::Control& control, QWidget& widget);
    void applyCaption(const forms::Control& control, QWidget& widget);
    void applyEnabled(const forms::Control& control, QWidget& widget);
    void applyColours(const forms::Control& control, QWidget& widget);
    void applyValue(const forms::Control& control, QWidget& widget);
    void applyPicture(const forms::Control& control, QWidget& widget);

    QWidget& m_parent;
    const forms::FontDesign& m_formFont;
    forms::ScreenScale m_scale;
    Clicked m_clicked;
    QButtonGroup* m_options = nullptr;
    std::unordered_map<const forms::Control*, QWidget*> m_widgets;
    std::unordered_map<const QObject*, forms::Control*> m_controls;
};

} // namespace tarnwick::qt
