/*
 * Drives real Win32 windows for the shared forms tests. Each gesture is posted as window messages
 * and then pumped through the host's processing, so it has been handled by the time the call
 * returns. Shift, Ctrl and Alt appear both as flags in the mouse messages and, through HeldKeys,
 * in the thread's keyboard state for the length of the gesture. The input box is measured and
 * closed by a thread timer, which writes its frame through g_inputBoxFrame. Forms and controls are
 * mapped to their windows through the host's view of each form.
 */
#include "support/FormsRuntime.h"

#include "platform/win32/forms/Win32Dialogs.h"
#include "platform/win32/forms/Win32FormView.h"
#include "platform/win32/forms/Win32FormsHost.h"
#include "platform/win32/forms/WindowFrame.h"

#include <array>

namespace tarnwick::testing {

namespace {

struct MouseMessages {
    UINT down;
    UINT up;
    WPARAM held;
};

// Any button value other than right or middle, including the left button, gets the left-button
// messages.
MouseMessages messagesFor(std::int16_t button)
{
    switch (button) {
    case forms::kRightButton:
        return { WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON };
    case forms::kMiddleButton:
        return { WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON };
    default:
        return { WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON };
    }
}

// Holds Shift, Ctrl and Alt down in the thread's key state while a gesture is handled, as
// the keyboard would; messages posted by hand leave that state alone otherwise.
class HeldKeys {
public:
    explicit HeldKeys(std::int16_t shift)
    {
        ::GetKeyboardState(m_saved.data());
        std::array<BYTE, 256> state = m_saved;
        // 0x80 is the high bit that marks a key as down in a keyboard state array; every other key
        // keeps its saved state.
        state[VK_SHIFT] = (shift & forms::kShiftMask) ? 0x80 : 0;
        state[VK_CONTROL] = (shift & forms::kCtrlMask) ? 0x80 : 0;
        state[VK_MENU] = (shift & forms::kAltMask) ? 0x80 : 0;
        ::SetKeyboardState(state.data());
    }
    // Puts back the saved state on leaving the scope, even if handling the gesture throws.
    ~HeldKeys() { ::SetKeyboardState(m_saved.data()); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    std::array<BYTE, 256> m_saved {};
};

// The input box runs a loop of its own; a thread timer finds it there and closes it.
forms::ScreenRect* g_inputBoxFrame = nullptr;

void CALLBACK closeInputBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The timer may fire before the box exists; returning without killing the timer lets it try
    // again on the next 20 ms tick.
    const HWND box = ::FindWindowW(L"TarnwickInputBox", nullptr);
    if (!box || !g_inputBoxFrame)
        return;
    ::KillTimer(nullptr, timer);
    RECT frame {};
    ::GetWindowRect(box, &frame);
    *g_inputBoxFrame = win32::screenRect(frame);
    ::PostMessageW(box, WM_CLOSE, 0, 0);
}

class Win32FormsRuntime final : public FormsRuntime {
public:
    const char* name() const override { return "Win32"; }
    forms::FormsHost& host() override { return m_host; }

    // The press goes to the window under the pointer, as the system routes it: a disabled
    // control's presses go to the form beneath it.
    void click(forms::Form& form, forms::Control* control, std::int16_t button, std::int16_t shift,
        int x, int y) override
    {
        // x and y are in the control's client coordinates when a control is named, else the
        // form's; they are mapped into the form to find the child under them, then into that
        // child's own coordinates.
        const HWND formWindow = window(form);
        POINT at { x, y };
        if (control)
            ::MapWindowPoints(window(form, *control), formWindow, &at, 1);
        HWND target = ::ChildWindowFromPointEx(
            formWindow, at, CWP_SKIPDISABLED | CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        // A null result means the point lies outside the form, so the press still goes to the
        // form.
        if (!target)
            target = formWindow;
        ::MapWindowPoints(formWindow, target, &at, 1);
        const MouseMessages messages = messagesFor(button);
        WPARAM held = messages.held;
        // Alt has no MK_ flag, so it reaches the handler only through the keyboard state that
        // HeldKeys sets.
        if (shift & forms::kShiftMask)
            held |= MK_SHIFT;
        if (shift & forms::kCtrlMask)
            held |= MK_CONTROL;
        const HeldKeys keys(shift);
        ::PostMessageW(target, messages.down, held, MAKELPARAM(at.x, at.y));
        pump();
        ::PostMessageW(target, messages.up, held & ~messages.held, MAKELPARAM(at.x, at.y));
        pump();
    }

    // The system makes the second press a double click only for a window class that asks.
    void doubleClick(forms::Form& form, forms::Control& control, int x, int y) override
    {
        const HWND target = window(form, control);
        // The messages are down, up, then double-click or a plain down depending on the class
        // style, then up.
        const bool doubles = (::GetClassLongPtrW(target, GCL_STYLE) & CS_DBLCLKS) != 0;
        const LPARAM at = MAKELPARAM(x, y);
        for (const UINT message : { UINT { WM_LBUTTONDOWN }, UINT { WM_LBUTTONUP },
                 doubles ? UINT { WM_LBUTTONDBLCLK } : UINT { WM_LBUTTONDOWN },
                 UINT { WM_LBUTTONUP } }) {
            // Down and double-click messages carry MK_LBUTTON; the releases carry no flags.
            const bool down = message != WM_LBUTTONUP;
            ::PostMessageW(target, message, down ? MK_LBUTTON : 0, at);
            pump();
        }
    }

    void key(forms::Form& form, std::int16_t keyCode, std::int16_t shift) override
    {
        const HWND focus = ::GetFocus();
        // Keys go to the focused window only when it is the form or one of its children; otherwise
        // the form window takes them.
        const HWND target = focus && (focus == window(form) || ::IsChild(window(form), focus))
            ? focus
            : window(form);
        const HeldKeys keys(shift);
        ::PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(keyCode), 1);
        pump();
        ::PostMessageW(::GetFocus() ? ::GetFocus() : target, WM_KEYUP, static_cast<WPARAM>(keyCode),
            static_cast<LPARAM>(0xC0000001u));
        pump();
    }

    void focus(forms::Form& form, forms::Control& control) override
    {
        ::SetFocus(window(form, control));
        pump();
    }

    // Returns null when no window has focus or the focused window is not one of the form's
    // controls.
    forms::Control* focused(forms::Form& form) override
    {
        const HWND focus = ::GetFocus();
        for (const auto& control : form.controls()) {
            if (focus && window(form, *control) == focus)
                return control.get();
        }
        return nullptr;
    }

    void activateAgain(forms::Form& form) override
    {
        ::SendMessageW(window(form), WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
        pump();
    }

    void settle() override { pump(); }

    forms::ScreenRect frame(forms::Form& form) override
    {
        RECT frame {};
        ::GetWindowRect(window(form), &frame);
        return win32::screenRect(frame);
    }

    forms::ScreenRect workArea() override
    {
        // The free area of the primary monitor, the one that holds point (0, 0).
        return win32::freeArea(::MonitorFromPoint({ 0, 0 }, MONITOR_DEFAULTTOPRIMARY));
    }

    forms::ScreenRect inputBoxFrame(std::optional<float> x, std::optional<float> y) override
    {
        forms::ScreenRect seen;
        g_inputBoxFrame = &seen;
        // A thread timer with no window is delivered through whatever loop the thread is running,
        // here the input box's own, which is how closeInputBox reaches the box.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, &closeInputBox);
        m_dialogs.InputBox(u"Path?", u"Title", u"", x, y);
        ::KillTimer(nullptr, timer);
        // Cleared so a timer callback after this point leaves the local `seen` alone and returns.
        g_inputBoxFrame = nullptr;
        return seen;
    }

private:
    HWND window(const forms::Form& form) { return m_host.viewOf(form)->hwnd(); }
    HWND window(const forms::Form& form, const forms::Control& control)
    {
        return m_host.viewOf(form)->controlWindow(control);
    }

    // Handles what is queued, as the program's loop would.
    void pump()
    {
        MSG message {};
        // Drains until the queue is empty, so messages posted while one is processed are handled
        // too.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            m_host.process(message);
    }

    win32::Win32FormsHost m_host { win32::LastFormClosed::KeepsRunning, forms::ScreenScale(96) };
    // Declared after m_host, so the host is built first and the dialogs can take it.
    win32::Win32Dialogs m_dialogs { m_host };
};

} // namespace

std::unique_ptr<FormsRuntime> makeNativeRuntime() { return std::make_unique<Win32FormsRuntime>(); }

const char* nativeRuntimeName() { return "Win32"; }

} // namespace tarnwick::testing
