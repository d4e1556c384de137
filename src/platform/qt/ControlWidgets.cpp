/*
 * Creates the Qt widget for each form control and keeps it up to date. add builds the widget for
 * the control's kind and sets its font, focus policy, cursor and input filter. It then records the
 * pair in two maps, so either side can be found from the other, and applies every property, after
 * which apply refreshes one property at a time. Option buttons share one group created on first
 * use, and button clicks go to the Clicked callback.
 */
#include "platform/qt/ControlWidgets.h"

#include "platform/forms/Control.h"
#include "platform/forms/Units.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/OptionButtonWidget.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtText.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace tarnwick::qt {

namespace {

// Qt gives the focus on any mouse press to a widget with a click focus policy; buttons
// take it from the left button alone (see ControlInput), so they only accept Tab here.
Qt::FocusPolicy focusPolicy(const forms::Control& control)
{
    return control.takesFocus() ? Qt::TabFocus : Qt::NoFocus;
}

} // namespace

ControlWidgets::ControlWidgets(
    QWidget& parent, const forms::FontDesign& formFont, forms::ScreenScale scale, Clicked clicked)
    : m_parent(parent)
    , m_formFont(formFont)
    , m_scale(scale)
    , m_clicked(std::move(clicked))
{
}

void ControlWidgets::add(forms::Control& control, QObject& inputFilter)
{
    QWidget* widget = create(control);
    // Timer controls get no widget and are not recorded, so widget() and apply ignore them.
    if (!widget)
        return;
    widget->setFont(toQFont(control.design().font, m_formFont));
    widget->setFocusPolicy(focusPolicy(control));
    // Only the PointingHand pointer is carried over; any other pointer leaves Qt's default cursor.
    if (control.design().pointer == forms::MousePointer::PointingHand)
        widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(&inputFilter);
    m_widgets.emplace(&control, widget);
    // ControlInput uses this reverse map to find the control behind an event's widget.
    m_controls.emplace(widget, &control);
    applyAll(control, *widget);
}

QWidget* ControlWidgets::create(forms::Control& control)
{
    switch (control.kind()) {
    case forms::ControlKind::CommandButton: {
        auto* button = new QPushButton(&m_parent);
        // No button is the form's default: Enter must not press one.
        button->setAutoDefault(false);
        button->setDefault(false);
        // The button is the connection's context, so the connection goes away with the button.
        QObject::connect(
            button, &QPushButton::clicked, button, [this, &control] { m_clicked(control); });
        return button;
    }
    case forms::ControlKind::OptionButton: {
        // Every option button of the form joins this one group, so checking one unchecks all the
        // others.
        if (!m_options)
            m_options = new QButtonGroup(&m_parent);
        auto* option = new OptionButtonWidget(&m_parent);
        // Buttons paint with the button roles; an option shows its BackColor as a window does.
        option->setBackgroundRole(QPalette::Window);
        option->setForegroundRole(QPalette::WindowText);
        m_options->addButton(option);
        QObject::connect(
            option, &QRadioButton::clicked, option, [this, &control] { m_clicked(control); });
        return option;
    }
    case forms::ControlKind::Label:
    case forms::ControlKind::Image: {
        auto* label = new QLabel(&m_parent);
        // Plain text keeps a caption that looks like markup from being shown as rich text; images
        // use the same label to show a pixmap.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case forms::ControlKind::Timer:
        return nullptr;
    }
    return nullptr;
}

void ControlWidgets::applyAll(forms::Control& control, QWidget& widget)
{
    applyGeometry(control, widget);
    applyCaption(control, widget);
    applyEnabled(control, widget);
    applyColours(control, widget);
    applyValue(control, widget);
    applyPicture(control, widget);
    // Only a hidden control changes the widget's visibility here.
    if (!control.Visible())
        widget.setVisible(false);
}

void ControlWidgets::apply(forms::Control& control, forms::ControlProperty property)
{
    QWidget* widget = this->widget(control);
    if (!widget)
        return;
    switch (property) {
    case forms::ControlProperty::Caption:
        applyCaption(control, *widget);
        break;
    case forms::ControlProperty::Geometry:
        applyGeometry(control, *widget);
        break;
    case forms::ControlProperty::Visible:
        widget->setVisible(control.Visible());
        break;
    case forms::ControlProperty::Enabled:
        applyEnabled(control, *widget);
        break;
    case forms::ControlProperty::Value:
        applyValue(control, *widget);
        break;
    case forms::ControlProperty::BackColour:
    case forms::ControlProperty::ForeColour:
        applyColours(control, *widget);
        break;
    case forms::ControlProperty::Picture:
        applyPicture(control, *widget);
        break;
    // Timer settings have no widget to change.
    case forms::ControlProperty::Timer:
        break;
    }
}

void ControlWidgets::applyGeometry(const forms::Control& control, QWidget& widget)
{
    // Position and size are held in twips and converted with the form's screen scale.
    widget.setGeometry(m_scale.pixels(control.leftTwips()), m_scale.pixels(control.topTwips()),
        m_scale.pixels(control.widthTwips()), m_scale.pixels(control.heightTwips()));
}

void ControlWidgets::applyCaption(const forms::Control& control, QWidget& widget)
{
    // Button text is passed unchanged, while label text goes through captionText's line-break
    // rewrite; image labels get no text.
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(toQString(control.Caption()));
    else if (control.kind() == forms::ControlKind::Label)
        static_cast<QLabel&>(widget).setText(captionText(control.Caption()));
}

void ControlWidgets::applyEnabled(const forms::Control& control, QWidget& widget)
{
    // A disabled image still shows its picture in full colour; it only stops taking the
    // mouse, which then reaches the form beneath it.
    if (control.kind() == forms::ControlKind::Image)
        widget.setAttribute(Qt::WA_TransparentForMouseEvents, !control.Enabled());
    else
        widget.setEnabled(control.Enabled());
}

void ControlWidgets::applyColours(const forms::Control& control, QWidget& widget)
{
    const bool label = control.kind() == forms::ControlKind::Label;
    // Only labels and option buttons take the control's colours; command buttons and images keep
    // the style's colours.
    if (!label && control.kind() != forms::ControlKind::OptionButton)
        return;
    QPalette palette = widget.palette();
    // The Disabled group is left alone, so disabled text keeps the style's greyed colour, while
    // Window is set for every group.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::WindowText, toQColor(control.ForeColor()));
    palette.setColor(QPalette::Window, toQColor(control.BackColor()));
    widget.setPalette(palette);
    // A transparent label lets the form's image show through.
    widget.setAutoFillBackground(!(label && control.design().transparent));
}

void ControlWidgets::applyValue(const forms::Control& control, QWidget& widget)
{
    auto* option = qobject_cast<QRadioButton*>(&widget);
    // Nothing is done for a widget that is not an option button, or when the check state already
    // matches.
    if (!option || option->isChecked() == control.Value())
        return;
    // Checking a button inside the exclusive group clears the others by itself, and without a
    // group a plain setChecked is enough either way.
    if (control.Value() || !m_options) {
        option->setChecked(control.Value());
        return;
    }
    // An exclusive group refuses to clear its selected button.
    m_options->setExclusive(false);
    option->setChecked(false);
    m_options->setExclusive(true);
}

void ControlWidgets::applyPicture(const forms::Control& control, QWidget& widget)
{
    if (control.kind() == forms::ControlKind::Image)
        static_cast<QLabel&>(widget).setPixmap(toQPixmap(control.Picture()));
}

QWidget* ControlWidgets::widget(const forms::Control& control) const
{
    auto found = m_widgets.find(&control);
    // An unknown control, a timer included, gives null.
    return found == m_widgets.end() ? nullptr : found->second;
}

forms::Control* ControlWidgets::control(const QObject* widget) const
{
    auto found = m_controls.find(widget);
    // A widget not made here gives null, which eventFilter reads as belonging to no control.
    return found == m_controls.end() ? nullptr : found->second;
}

} // namespace tarnwick::qt
