/*
 * Shows one loaded form as a Qt window: the widget paints a persistent image, registered with the
 * host under a device-context handle that the drawing calls write through, and carries the
 * controls' widgets and timers on top. The form pushes changes in through formChanged and
 * controlChanged, while presses, keys, moves, activation and close requests flow back out to the
 * form. destroy clears m_form, after which every handler that would reach the form does nothing;
 * the window then closes and deletes itself later. A modal show needs prepareModal before show, so
 * that the flags and the loop to quit are set first.
 */
#include "platform/qt/QtFormView.h"

#include "platform/forms/Form.h"
#include "platform/qt/CaptionText.h"
#include "platform/qt/ControlInput.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/QtFormsHost.h"
#include "platform/qt/QtInputCodes.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/WindowFrame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tarnwick::qt {

namespace {

// CustomizeWindowHint limits the title bar to the buttons added here, so minimise and maximise
// appear only when the design asks for them; a modal window is a dialog whatever showInTaskbar
// says.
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

// The scale is copied once from the host and handed to the widget helper, so every conversion in
// this window uses the same one.
QtFormView::QtFormView(forms::Form& form, QtFormsHost& host)
    : QWidget(nullptr, flagsFor(form.design(), false))
    , m_form(&form)
    , m_host(host)
    , m_scale(host.scale())
    , m_widgets(*this, form.design().font, m_scale,
          [this](forms::Control& control) { controlClicked(control); })
    , m_timers(*this, [this](forms::Control& timer) {
        // A tick arriving after the form unloaded finds m_form null and is dropped.
        if (m_form)
            m_form->raiseTimer(timer.name());
    })
{
    // The form's font is both design and fallback here, so whatever it leaves open falls to
    // toQFont's defaults.
    setFont(toQFont(form.design().font, form.design().font));
    setWindowTitle(toQString(form.Caption()));
    setWindowIcon(toQIcon(form.Icon()));
    // applySize gives m_image the form's client size before the image is registered.
    applySize();
    // Drawing through the returned handle changes m_image, and the callback asks for a repaint.
    m_dc = m_host.images().add(m_image, [this] { update(); });
    // Parented to this widget, so Qt deletes it with the window; it reads the form through the
    // lambda, so it sees null after destroy.
    m_input = new ControlInput(
        m_widgets, [this] { return m_form; }, this);
    // Comes last because it needs m_input.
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
        // A timer has no widget; every other control gets one, wired to the shared input handler.
        if (control->kind() == forms::ControlKind::Timer)
            m_timers.add(*control);
        else
            m_widgets.add(*control, *m_input);
    }
}

QWidget* QtFormView::controlWidget(const forms::Control& control) const
{
    return m_widgets.widget(control);
}

void QtFormView::controlClicked(forms::Control& control)
{
    if (m_form)
        m_form->click(control);
}

void QtFormView::applySize()
{
    // Twips become pixels, at least 1 each way, so a client height of 0 twips still gives a
    // 1-pixel window and image.
    const QSize size(std::max(1, m_scale.pixels(m_form->clientWidthTwips())),
        std::max(1, m_scale.pixels(m_form->clientHeightTwips())));
    setFixedSize(size);
    // An unchanged size keeps the image as it is and asks for no repaint.
    if (m_image.size() == size)
        return;
    // The persistent image keeps what was drawn on it when the form grows or shrinks.
    QImage resized(size, QImage::Format_RGB32);
    // The area the old image does not cover gets the window background: growing from 100x50 to
    // 120x50 leaves a 20-pixel strip on the right, and shrinking crops the old contents.
    resized.fill(palette().color(QPalette::Window));
    {
        // The painter's scope closes before the swap, so painting has finished before m_image
        // changes.
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image.swap(resized);
    update();
}

void QtFormView::formChanged(forms::FormProperty property)
{
    // Changes arriving after destroy are ignored.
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
        // Left and Top are twips; move places the window's frame, not its inside area.
        move(m_scale.pixels(m_form->Left()), m_scale.pixels(m_form->Top()));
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

// Width is the widest line's advance and height one line height per line, in the label widget's
// font when it has one, else the form's: lines of 40 and 55 pixels at a 13-pixel line height give
// 55 by 26 pixels before conversion to twips.
forms::TwipsSize QtFormView::measureCaption(const forms::Control& label)
{
    const QWidget* widget = m_widgets.widget(label);
    const QFontMetrics metrics(widget ? widget->font() : font());
    const QStringList lines = captionText(label.Caption()).split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = metrics.height() * static_cast<int>(lines.size());
    return { m_scale.twips(static_cast<float>(width)), m_scale.twips(static_cast<float>(height)) };
}

// A shown window measures outer less inner size and records it with the host; a hidden one uses
// the last recorded frame, then a guess.
QSize QtFormView::frameExtent()
{
    if (isVisible()) {
        const QSize frame = frameGeometry().size() - size();
        m_host.setKnownFrame(frame);
        return frame;
    }
    if (std::optional<QSize> known = m_host.knownFrame())
        return *known;
    return guessedFrame(*this);
}

// A window not yet shown cannot measure itself, so a frame recorded from another shown window is
// preferred to the estimate.
QSize QtFormView::frameBeforeShowing()
{
    if (std::optional<QSize> known = m_host.knownFrame())
        return *known;
    return qt::frameBeforeShowing(*this);
}

forms::TwipsSize QtFormView::frameAllowance()
{
    const QSize frame = frameExtent();
    return { m_scale.twips(static_cast<float>(frame.width())),
        m_scale.twips(static_cast<float>(frame.height())) };
}

win::COLORREF QtFormView::pixel(int x, int y)
{
    // A point outside the image answers CLR_INVALID instead of reading outside it.
    return m_image.valid(x, y) ? fromQRgb(m_image.pixel(x, y)) : win::CLR_INVALID;
}

void QtFormView::prepareModal(QtFormView* owner, QEventLoop* loop)
{
    m_modalLoop = loop;
    m_owner = owner;
    const Qt::WindowFlags flags = flagsFor(m_form->design(), true);
    // With an owner the window becomes its child with dialog flags and blocks only that window;
    // without one it blocks the whole application.
    if (owner)
        setParent(owner, flags);
    else
        setWindowFlags(flags);
    setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
}

void QtFormView::show(forms::ShowStep step)
{
    if (!m_form)
        return;
    // Placement and first focus happen only on the first step and before QWidget::show, so the
    // window appears already in place.
    if (step == forms::ShowStep::First) {
        placeAtStart(m_owner);
        focusControl(m_form->firstFocus(), Qt::OtherFocusReason);
    }
    QWidget::show();
    // Showing a form that is already shown brings it to the front.
    if (step == forms::ShowStep::Again)
        raise();
    activateWindow();
    // Not every window system activates a new window (a bare X server does not), so the
    // form hears of an activation from the event loop as well.
    if (step == forms::ShowStep::First)
        QMetaObject::invokeMethod(
            this, [this] { reportActivation(); }, Qt::QueuedConnection);
}

// The form picks the start position from the outer size, the shown owner's frame and the screen's
// free area; with no answer the window stays where Qt puts it. Measuring a shown owner first
// records its frame for frameBeforeShowing below.
void QtFormView::placeAtStart(QtFormView* owner)
{
    std::optional<forms::ScreenRect> ownerFrame;
    QScreen* screen = this->screen();
    if (owner && owner->isVisible()) {
        // The owner's frame is the best guess at this window's own, not shown yet.
        owner->frameExtent();
        ownerFrame = screenRect(owner->frameGeometry());
        screen = owner->screen();
    }
    const QSize outer = size() + frameBeforeShowing();
    if (const auto topLeft
        = m_form->startUpTopLeft({ outer.width(), outer.height() }, ownerFrame, freeArea(screen)))
        move(topLeft->x, topLeft->y);
}

void QtFormView::focusControl(forms::Control* control, Qt::FocusReason reason)
{
    // A null control, or one without a widget, leaves focus unchanged.
    if (QWidget* widget = control ? m_widgets.widget(*control) : nullptr)
        widget->setFocus(reason);
}

void QtFormView::reportActivation()
{
    if (m_form)
        m_form->windowActivated();
}

void QtFormView::destroy()
{
    // A second call returns at once, so the image handle is removed only once and the destructor
    // skips it.
    if (m_destroyed)
        return;
    m_destroyed = true;
    // Cleared first, so handlers running during close no longer reach the form.
    m_form = nullptr;
    m_timers.stopAll();
    m_host.images().remove(m_dc);
    if (m_modalLoop) {
        // Lets the loop in showModal return.
        m_modalLoop->quit();
        m_modalLoop = nullptr;
    }
    // closeEvent accepts this close because m_destroyed is already set; deleteLater defers
    // deletion until control is back in the event loop.
    close();
    deleteLater();
}

void QtFormView::reportPosition()
{
    if (!m_form)
        return;
    // The frame's top-left, the outer corner, is reported in twips.
    const QPoint topLeft = frameGeometry().topLeft();
    m_form->windowMoved(m_scale.twips(static_cast<float>(topLeft.x())),
        m_scale.twips(static_cast<float>(topLeft.y())));
}

bool QtFormView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        reportActivation();
    return QWidget::event(event);
}

void QtFormView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the exposed rectangle of the image is copied.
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
    // The press is reported on the form itself, with no control, in the widget's own pixels.
    const QPointF at = event->position();
    if (m_form)
        m_form->mouseDown(nullptr, mouseButton(event->button()), shiftState(event->modifiers()),
            static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// A double click reaches the form as another press.
void QtFormView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void QtFormView::keyPressEvent(QKeyEvent* event)
{
    // A key that a focused control let pass was reported as that control's already.
    QWidget* focus = focusWidget();
    const bool fromControl = focus && focus != this && m_widgets.control(focus);
    const std::int16_t keyCode = virtualKey(event->key(), event->modifiers());
    // Keys with no virtual-key code, keys from a control's widget and keys after unload are left
    // ignored for Qt to pass on.
    if (!m_form || fromControl || keyCode == 0) {
        event->ignore();
        return;
    }
    m_form->keyDown(nullptr, keyCode, shiftState(event->modifiers()));
}

bool QtFormView::focusNextPrevChild(bool next)
{
    if (!m_form)
        return QWidget::focusNextPrevChild(next);
    // Tab order comes from the form, not Qt's chain; with no target focus stays put, and after
    // unload Qt's own order applies.
    forms::Control* target = m_form->nextFocus(m_widgets.control(focusWidget()),
        next ? forms::FocusStep::Forward : forms::FocusStep::Backward);
    if (!target)
        return false;
    focusControl(target, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void QtFormView::closeEvent(QCloseEvent* event)
{
    // The close box asks the form to unload; the window closes when the form lets it go.
    if (!m_destroyed && m_form)
        m_form->requestClose();
    // Until destroy has run every close is refused.
    if (m_destroyed)
        event->accept();
    else
        event->ignore();
}

void QtFormView::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Each move, like each show below, reports the new outer position to the form.
    reportPosition();
}

void QtFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    reportPosition();
}

} // namespace tarnwick::qt
