/*
 * Drives Qt Widgets for the shared forms table by sending Qt mouse, key and activation events to
 * the widgets of each form's QtFormView, then running the event loop a few rounds so that queued
 * work lands before the table checks the results. Buttons, shift bits and key codes from the forms
 * layer are first mapped to their Qt equivalents. The runtime owns its host and a QtDialogs built
 * on that host.
 */
#include "support/FormsRuntime.h"

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtFormsHost.h"
#include "platform/qt/QtTestApp.h"
#include "platform/qt/WindowFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace tarnwick::testing {

namespace {

Qt::MouseButton qtButton(std::int16_t button)
{
    switch (button) {
    case forms::kRightButton:
        return Qt::RightButton;
    case forms::kMiddleButton:
        return Qt::MiddleButton;
    // Any other value, the left button's among them, becomes the left button.
    default:
        return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers qtModifiers(std::int16_t shift)
{
    Qt::KeyboardModifiers modifiers;
    // Each bit adds its own modifier, so Shift and Ctrl held together give both.
    if (shift & forms::kShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & forms::kCtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & forms::kAltMask)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// The keys the table presses, as the keyboard gives them to Qt.
Qt::Key qtKey(std::int16_t keyCode, std::int16_t shift)
{
    // Letters map by offset: 'C' is two past 'A', so it becomes Key_C.
    if (keyCode >= 'A' && keyCode <= 'Z')
        return static_cast<Qt::Key>(Qt::Key_A + (keyCode - 'A'));
    switch (keyCode) {
    case forms::kKeyTab:
        // Qt reports Shift+Tab as Backtab, not as Tab with a modifier.
        return (shift & forms::kShiftMask) ? Qt::Key_Backtab : Qt::Key_Tab;
    case forms::kKeyEnter:
        return Qt::Key_Return;
    case forms::kKeyPause:
        return Qt::Key_Pause;
    case forms::kKeyEscape:
        return Qt::Key_Escape;
    case forms::kKeySpace:
        return Qt::Key_Space;
    default:
        // A key the table never presses goes in as Key_unknown.
        return Qt::Key_unknown;
    }
}

class QtFormsRuntime final : public FormsRuntime {
public:
    QtFormsRuntime() { qt::testing::qtApp(); }
    ~QtFormsRuntime() override
    {
        // Let the unloaded windows delete themselves.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const char* name() const override { return "Qt"; }
    forms::FormsHost& host() override { return m_host; }

    void click(forms::Form& form, forms::Control* control, std::int16_t button, std::int16_t shift,
        int x, int y) override
    {
        qt::QtFormView& window = view(form);
        QWidget* target = control ? window.controlWidget(*control) : &window;
        QTest::mousePress(target, qtButton(button), qtModifiers(shift), QPoint(x, y));
        // A press can unload the form, so the release is sent only while the form is still loaded.
        if (form.isLoaded())
            QTest::mouseRelease(target, qtButton(button), qtModifiers(shift), QPoint(x, y));
        settle();
    }

    // Qt delivers the second press of a double click as a double-click event.
    void doubleClick(forms::Form& form, forms::Control& control, int x, int y) override
    {
        QWidget* target = view(form).controlWidget(control);
        const QPointF at(x, y);
        // A hand-built QMouseEvent needs both the local and the global position.
        const QPointF global = target->mapToGlobal(at);
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                 QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease }) {
            // Left is held during the press and the double-click and nothing after each release,
            // as a real double click reports it.
            const Qt::MouseButtons held
                = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
        settle();
    }

    void key(forms::Form& form, std::int16_t keyCode, std::int16_t shift) override
    {
        qt::QtFormView& window = view(form);
        // Keys go to the focused widget, or to the window itself when nothing inside it has the
        // focus.
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        // The key alone: the table's rows hold Shift down without pressing it as a key.
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent event(type, qtKey(keyCode, shift), qtModifiers(shift));
            QApplication::sendEvent(target, &event);
            // A key press can unload the form, and then no release follows.
            if (!form.isLoaded())
                break;
            // The focus is looked up again because the press may have moved it, as Tab does, so
            // the release goes to the new widget.
            target = window.focusWidget() ? window.focusWidget() : &window;
        }
        settle();
    }

    void focus(forms::Form& form, forms::Control& control) override
    {
        view(form).controlWidget(control)->setFocus(Qt::OtherFocusReason);
    }

    forms::Control* focused(forms::Form& form) override
    {
        qt::QtFormView& window = view(form);
        // Compares each control's widget with the window's focus widget; a control with no widget
        // is passed over.
        for (const auto& control : form.controls()) {
            if (QWidget* widget = window.controlWidget(*control);
                widget && widget == window.focusWidget())
                return control.get();
        }
        return nullptr;
    }

    void activateAgain(forms::Form& form) override
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&view(form), &activate);
        settle();
    }

    void settle() override
    {
        // Several rounds let events posted while handling earlier ones be handled too.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    forms::ScreenRect frame(forms::Form& form) override
    {
        return qt::screenRect(view(form).frameGeometry());
    }

    forms::ScreenRect workArea() override { return qt::freeArea(QGuiApplication::primaryScreen()); }

    forms::ScreenRect inputBoxFrame(std::optional<float> x, std::optional<float> y) override
    {
        forms::ScreenRect seen;
        std::function<void()> look;
        // InputBox blocks in its own modal loop, so this timer-driven lambda polls every 10 ms
        // until the modal box is visible, notes its frame and closes it, which lets InputBox
        // return.
        look = [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = qt::screenRect(box->frameGeometry());
            box->close();
        };
        // Scheduled before InputBox starts, so the first look runs from inside the dialog's loop.
        QTimer::singleShot(0, look);
        m_dialogs.InputBox(u"Path?", u"Title", u"", x, y);
        return seen;
    }

private:
    static qt::QtFormView& view(forms::Form& form)
    {
        // The cast on a reference throws std::bad_cast if the form's view is not a QtFormView.
        return dynamic_cast<qt::QtFormView&>(*form.view());
    }

    qt::QtFormsHost m_host;
    // Declared after m_host, which it takes, so the host is built first.
    qt::QtDialogs m_dialogs { m_host };
};

} // namespace

std::unique_ptr<FormsRuntime> makeNativeRuntime() { return std::make_unique<QtFormsRuntime>(); }

const char* nativeRuntimeName() { return "Qt"; }

} // namespace tarnwick::testing
