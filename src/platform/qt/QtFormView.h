#pragma once

#include "platform/forms/FormView.h"
#include "platform/forms/ScreenScale.h"
#include "platform/qt/ControlTimers.h"
#include "platform/qt/ControlWidgets.h"

#include <QImage>
#include <QWidget>

class QEventLoop;

namespace tarnwick::forms {
class Form;
}

namespace tarnwick::qt {

class ControlInput;
class QtFormsHost;

/// The window of one loaded form. The widget itself is the form's inside area: it shows
/// the persistent image with the controls' widgets on top.
class QtFormView final : public QWidget, public forms::FormView {
public:
    QtFormView(forms::Form& form, QtFormsHost& host);
    ~QtFormView() override;

    /// The form while it is loaded; null once it has unloaded.
    forms::Form* form() const { return m_form; }
    QWidget* controlWidget(const forms::Control& control) const;
    const QImage& image() const { return m_image; }

    /// Makes the window modal over `owner` (null: over the whole application) and places
    /// it for that; `loop` is quit when the form unloads.
    void prepareModal(QtFormView* owner, QEventLoop* loop);

    void formChanged(forms::FormProperty property) override;
    void controlChanged(forms::Control& control, forms::ControlProperty property) override;
    void menuChanged(forms::Menu& menu) override;
    forms::TwipsSize measureCaption(const forms::Control& label) override;
    forms::TwipsSize frameAllowance() override;
    win::HDC deviceContext() override { return m_dc; }
    win::COLORREF pixel(int x, int y) override;
    void show(forms::ShowStep step) override;
    void destroy() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void controlClicked(forms::Control& control);
    void applySize();
    void placeAtStart(QtFormView* owner);
    void focusControl(forms::Control* control, Qt::FocusReason reason);
    void reportActivation();
    void reportPosition();
    QSize frameExtent();
    QSize frameBeforeShowing();

    forms::Form* m_form;
    QtFormsHost& m_host;
    forms::ScreenScale m_scale;
    QImage m_image;
    win::HDC m_dc = 0;
    ControlWidgets m_widgets;
    ControlTimers m_timers;
    ControlInput* m_input = nullptr;
    QEventLoop* m_modalLoop = nullptr;
    QtFormView* m_owner = nullptr;
    bool m_destroyed = false;
};

} // namespace tarnwick::qt
