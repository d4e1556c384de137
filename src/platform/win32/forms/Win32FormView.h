#pragma once

#include "platform/forms/FormView.h"
#include "platform/forms/Input.h"
#include "platform/forms/ScreenScale.h"
#include "platform/win32/forms/BaseWindow.h"
#include "platform/win32/forms/ControlWindows.h"
#include "platform/win32/forms/FormImage.h"
#include "platform/win32/forms/UniqueHandles.h"

#include "platform/win32/NativeHandles.h"

#include <vector>

namespace tarnwick::forms {
class Form;
}

namespace tarnwick::win32 {

class Win32FormsHost;

/// The top-level window of one loaded form: its inside shows the persistent image, with
/// the controls' windows on top.
class Win32FormView final : public BaseWindow, public forms::FormView {
public:
    Win32FormView(forms::Form& form, Win32FormsHost& host, forms::ScreenScale scale);
    ~Win32FormView() override;

    /// The form while it is loaded; null once it has unloaded.
    forms::Form* form() const { return m_form; }
    bool isClosed() const { return m_destroyed; }
    bool wasShown() const { return m_shown; }
    const forms::ScreenScale& scale() const { return m_scale; }
    HWND controlWindow(const forms::Control& control) const { return m_controls.window(control); }
    HDC imageDc() const { return m_image.dc(); }
    /// Repaints the part of the window the drawing functions changed (client pixels).
    void imageChanged(const RECT* area);

    /// Shows the window next as a modal form owned by `owner` (may be null), which it
    /// disables until the form unloads.
    void prepareModal(HWND owner);
    /// Gives the form a key press before the window it is for (Form::keyDown), and moves the
    /// focus on Tab in the form's own order. True when the key is used up.
    bool preTranslateKey(const MSG& message);

    void formChanged(forms::FormProperty property) override;
    void controlChanged(forms::Control& control, forms::ControlProperty property) override;
    void menuChanged(forms::Menu& menu) override;
    forms::TwipsSize measureCaption(const forms::Control& label) override;
    forms::TwipsSize frameAllowance() override;
    win::HDC deviceContext() override;
    win::COLORREF pixel(int x, int y) override;
    void show(forms::ShowStep step) override;
    void destroy() override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT CALLBACK controlFilter(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);
    LRESULT onControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow();
    void applyIcon();
    void applySize();
    SIZE outerSize() const;
    void placeAtStart();
    void focusControl(const forms::Control* control);
    void syncTimer(forms::Control& timer);
    void stopTimers();

    void onPaint();
    void onPrintClient(HDC dc);
    void onCommand(WPARAM wParam, LPARAM lParam);
    forms::InputOutcome onMouseDown(
        forms::Control* control, UINT message, WPARAM wParam, LPARAM lParam);
    forms::InputOutcome onMouseUp(
        HWND window, forms::Control& control, UINT message, LPARAM lParam);
    void onActivate(WPARAM wParam);
    void onMoved();
    void onTimer(UINT_PTR id);
    void onNextControl(WPARAM wParam, LPARAM lParam);
    bool onSetCursor(HWND window);
    void reportActivation();

    forms::Form* m_form;
    Win32FormsHost& m_host;
    forms::ScreenScale m_scale;
    FormImage m_image;
    ControlWindows m_controls;
    UniqueIcon m_icon;
    std::vector<forms::Control*> m_timers;
    HWND m_modalOwner = nullptr;
    HWND m_lastFocus = nullptr;
    // Inside a click the system makes itself (BM_CLICK), whose mouse messages no user made.
    bool m_systemClick = false;
    bool m_shown = false;
    bool m_destroyed = false;
};

} // namespace tarnwick::win32
