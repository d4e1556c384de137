#include "platform/qt/QtFormView.h"

#include "platform/forms/Form.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/ControlInput.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtFormsHost.h"
#include "platform/qt/QtInputCodes.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/WindowPlacement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tarnwick::qt {

namespace {

int pixels(float twips) { return static_cast<int>(std::lround(twips / forms::kTwipsPerPixel)); }

float twips(int pixels) { return static_cast<float>(pixels * forms::kTwipsPerPixel); }

Qt::WindowFlags flagsFor(const forms::FormDesign& design, bool modal)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (design.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (design.border == forms::BorderStyle::None)
        flags |= Qt::FramelessWindowHint;
    if (modal)
        return flags | Qt::Dialog;
    // A tool window keeps out of the taskbar.
    return flags | (design.showInTaskbar ? Qt::Window : Qt::Tool);
}

} // namespace

QtFormView::QtFormView(forms::Form& form, QtFormsHost& host)
    : QWidget(nullptr, flagsFor(form.design(), false))
    , m_form(&form)
    , m_host(host)
    , m_widgets(
          *this, form.design().font, [this](forms::Control& control) { controlClicked(control); })
    , m_timers(*this, [this](forms::Control& timer) {
        if (m_form)
            m_form->raiseTimer(timer.name());
    })
{
    setFont(toQFont(form.design().font, form.design().font));
    setWindowTitle(toQString(form.Caption()));
    setWindowIcon(toQIcon(form.Icon()));
    applySize();
    m_dc = m_host.images().add(m_image, [this] { update(); });
    m_input = new ControlInput(
        m_widgets, [this] { return m_form; }, this);
    buildControls();
}

QtFormView::~QtFormView()
{
    if (!m_destroyed)
        m_host.images().remove(m_dc);
}

void QtFormView::buildControls()
{
    for (const auto& control : m_form->controls()) {
        if (control->kind() == forms::ControlKind::Timer)
            m_timers.add(*control);
        else
            m_widgets.add(*control, *m_input);
    }
    m_widgets.arrangeTabOrder();
}

QWidget* QtFormView::controlWidget(const forms::Control& control) const
{
    return m_widgets.widget(control);
}

void QtFormView::controlClicked(forms::Control& control)
{
    if (!m_form)
        return;
    if (control.kind() == forms::ControlKind::OptionButton) {
        control.setValue(true);
        if (!m_form)
            return;
    }
    m_form->raiseClick(control.name(), control.index());
}

void QtFormView::applySize()
{
    const QSize size(std::max(1, pixels(m_form->clientWidthTwips())),
        std::max(1, pixels(m_form->clientHeightTwips())));
    setFixedSize(size);
    if (m_image.size() == size)
        return;
    // The persistent image keeps what was drawn on it when the form grows or shrinks.
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image.swap(resized);
    update();
}

void QtFormView::formChanged(forms::FormProperty property)
{
    if (!m_form)
        return;
    switch (property) {
    case forms::FormProperty::Caption:
        setWindowTitle(toQString(m_form->Caption()));
        break;
    case forms::FormProperty::Icon:
        setWindowIcon(toQIcon(m_form->Icon()));
        break;
    case forms::FormProperty::Position:
        move(pixels(m_form->Left()), pixels(m_form->Top()));
        break;
    case forms::FormProperty::Size:
        applySize();
        break;
    }
}

void QtFormView::controlChanged(forms::Control& control, forms::ControlProperty property)
{
    if (property == forms::ControlProperty::Timer)
        m_timers.sync(control);
    else
        m_widgets.apply(control, property);
}

// Pop-up menus are built afresh from the menu items each time, so there is nothing to keep
// in step.
void QtFormView::menuChanged(forms::Menu&) { }

forms::TwipsSize QtFormView::measureCaption(const forms::Control& label)
{
    const QWidget* widget = m_widgets.widget(label);
    const QFontMetrics metrics(widget ? widget->font() : font());
    const QStringList lines = captionText(label.Caption()).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() * static_cast<int>(lines.size());
    return { twips(width), twips(height) };
}

QSize QtFormView::frameExtent()
{
    if (isVisible()) {
        const QSize frame = frameGeometry().size() - size();
        m_host.setKnownFrame(frame);
        return frame;
    }
    if (std::optional<QSize> known = m_host.knownFrame())
        return *known;
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return { 2 * border, title + 2 * border };
}

forms::TwipsSize QtFormView::frameAllowance()
{
    const QSize frame = frameExtent();
    return { twips(frame.width()), twips(frame.height()) };
}

win::COLORREF QtFormView::pixel(int x, int y)
{
    return m_image.valid(x, y) ? fromQRgb(m_image.pixel(x, y)) : win::CLR_INVALID;
}

void QtFormView::prepareModal(QtFormView* owner, QEventLoop* loop)
{
    m_modalLoop = loop;
    m_owner = owner;
    const Qt::WindowFlags flags = flagsFor(m_form->design(), true);
    if (owner)
        setParent(owner, flags);
    else
        setWindowFlags(flags);
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
}

void QtFormView::show()
{
    if (!m_form)
        return;
    const bool shown = isVisible();
    if (!shown) {
        placeAtStart(m_owner);
        // Load may have selected an option since the controls were built.
        m_widgets.focusFirstStop();
        m_activatePending = true;
    }
    QWidget::show();
    // Showing a form that is already shown brings it to the front.
    if (shown)
        raise();
    activateWindow();
    // Not every window system activates a new window (a bare X server does not), so the
    // form's Activate does not wait for it.
    if (m_activatePending)
        QMetaObject::invokeMethod(
            this, [this] { activateOnce(); }, Qt::QueuedConnection);
}

void QtFormView::placeAtStart(QtFormView* owner)
{
    switch (m_form->design().startUpPosition) {
    case forms::StartUpPosition::Manual:
        move(pixels(m_form->Left()), pixels(m_form->Top()));
        break;
    case forms::StartUpPosition::CenterOwner:
        if (owner && owner->isVisible()) {
            // The owner's frame is the best guess at this window's own, not shown yet.
            owner->frameExtent();
            centreOn(owner->frameGeometry());
            break;
        }
        [[fallthrough]];
    case forms::StartUpPosition::CenterScreen:
        if (QScreen* screen = this->screen())
            centreOn(screen->availableGeometry());
        break;
    case forms::StartUpPosition::WindowsDefault:
        break;
    }
}

void QtFormView::centreOn(const QRect& area)
{
    // An owner near the screen's edge must not push the window partly off the screen.
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    move(centredTopLeft(
        area, size() + frameExtent(), screen ? screen->availableGeometry() : QRect()));
}

void QtFormView::activateOnce()
{
    if (!m_activatePending || !m_form)
        return;
    m_activatePending = false;
    m_form->raiseActivate();
}

void QtFormView::destroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_form = nullptr;
    m_activatePending = false;
    m_timers.stopAll();
    m_host.images().remove(m_dc);
    if (m_modalLoop) {
        m_modalLoop->quit();
        m_modalLoop = nullptr;
    }
    close();
    deleteLater();
}

void QtFormView::reportPosition()
{
    if (!m_form)
        return;
    const QPoint topLeft = frameGeometry().topLeft();
    m_form->windowMoved(twips(topLeft.x()), twips(topLeft.y()));
}

bool QtFormView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        activateOnce();
    return QWidget::event(event);
}

void QtFormView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}

void QtFormView::mousePressEvent(QMouseEvent* event)
{
    // A press that a control's widget let pass was reported as that control's already.
    for (QWidget* child = childAt(event->position().toPoint()); child && child != this;
         child = child->parentWidget()) {
        if (m_widgets.control(child))
            return;
    }
    const std::int16_t button = mouseButton(event->button());
    if (!m_form || button == 0)
        return;
    const QPointF at = event->position();
    m_form->raiseMouseDown(forms::kFormEvents, -1, button, shiftState(event->modifiers()),
        m_form->fromTwips(static_cast<float>(at.x()) * forms::kTwipsPerPixel),
        m_form->fromTwips(static_cast<float>(at.y()) * forms::kTwipsPerPixel));
}

void QtFormView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void QtFormView::keyPressEvent(QKeyEvent* event)
{
    // A key that a focused control let pass was reported as that control's already.
    QWidget* focus = focusWidget();
    const bool fromControl = focus && focus != this && m_widgets.control(focus);
    const std::int16_t keyCode = virtualKey(event->key(), event->modifiers());
    if (!m_form || fromControl || keyCode == 0) {
        event->ignore();
        return;
    }
    std::int16_t code = keyCode;
    m_form->raiseKeyDown(forms::kFormEvents, -1, code, shiftState(event->modifiers()));
}

void QtFormView::closeEvent(QCloseEvent* event)
{
    // The close box asks the form to unload; the window closes when the form lets it go.
    if (!m_destroyed && m_form)
        m_form->requestClose();
    if (m_destroyed)
        event->accept();
    else
        event->ignore();
}

void QtFormView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    reportPosition();
}

void QtFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    reportPosition();
}

} // namespace tarnwick::qt
