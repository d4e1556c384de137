/*
 * Shows one forms::Form as a top-level window. The window is built from the form's design and
 * painted from a FormImage that the form draws into, and window and control messages become the
 * form's events. Controls are made and tracked by m_controls, which subclasses each with
 * controlFilter so their mouse messages reach the form before the control's own handling. Timer
 * controls become window timers whose ids are their positions in m_timers plus one. destroy and
 * the destructor clear m_form, and the handlers that reach the form check it first, so messages
 * arriving during teardown reach no form.
 */
#include "platform/win32/forms/Win32FormView.h"

#include "platform/forms/Form.h"
#include "platform/win32/WideText.h"
#include "platform/win32/forms/PictureIcon.h"
#include "platform/win32/forms/Win32FormsHost.h"
#include "platform/win32/forms/WindowFrame.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string>

namespace tarnwick::win32 {

namespace {

constexpr const wchar_t* kClassName = L"TarnwickForm";
// Posted when a form is first shown: the form hears of an activation even from a window
// system that activates no new window.
constexpr UINT kShownActivation = WM_APP + 1;

// A borderless form is a bare popup; every other border gets a caption and system menu, with a
// sizing frame only for Sizable and the boxes the design asks for. WS_CLIPCHILDREN keeps the
// image's painting off the controls.
DWORD styleFor(const forms::FormDesign& design)
{
    if (design.border == forms::BorderStyle::None)
        return WS_POPUP | WS_CLIPCHILDREN;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    if (design.border == forms::BorderStyle::Sizable)
        style |= WS_THICKFRAME;
    if (design.minButton)
        style |= WS_MINIMIZEBOX;
    if (design.maxButton)
        style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD exStyleFor(const forms::FormDesign& design)
{
    // The control-parent style lets the dialog keyboard handling reach into the form.
    DWORD style = WS_EX_CONTROLPARENT;
    if (design.border == forms::BorderStyle::FixedDialog)
        style |= WS_EX_DLGMODALFRAME;
    return style;
}

// GetKeyState is negative while the key is down at the time of the message being handled.
std::int16_t shiftState()
{
    std::int16_t shift = 0;
    if (::GetKeyState(VK_SHIFT) < 0)
        shift |= forms::kShiftMask;
    if (::GetKeyState(VK_CONTROL) < 0)
        shift |= forms::kCtrlMask;
    if (::GetKeyState(VK_MENU) < 0)
        shift |= forms::kAltMask;
    return shift;
}

// The button a mouse message presses, or 0.
std::int16_t pressedButton(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return forms::kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return forms::kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return forms::kMiddleButton;
    default:
        return 0;
    }
}

// The button a mouse message lets go of, or 0.
std::int16_t releasedButton(UINT message)
{
    switch (message) {
    case WM_LBUTTONUP:
        return forms::kLeftButton;
    case WM_RBUTTONUP:
        return forms::kRightButton;
    case WM_MBUTTONUP:
        return forms::kMiddleButton;
    default:
        return 0;
    }
}

bool usedUp(forms::InputOutcome outcome) { return outcome == forms::InputOutcome::UsedUp; }

} // namespace

// The window is made at once; if that fails hwnd() stays null and the methods that need it do
// nothing.
Win32FormView::Win32FormView(forms::Form& form, Win32FormsHost& host, forms::ScreenScale scale)
    : m_form(&form)
    , m_host(host)
    , m_scale(scale)
    , m_controls(scale, form.design().font, &Win32FormView::controlFilter,
          reinterpret_cast<DWORD_PTR>(this))
{
    createWindow();
}

Win32FormView::~Win32FormView()
{
    // Cleared first so messages sent while timers stop and the window goes reach no form.
    m_form = nullptr;
    stopTimers();
    destroyWindow();
}

void Win32FormView::createWindow()
{
    const forms::FormDesign& design = m_form->design();
    const SIZE outer = outerSize();
    const std::wstring title = wide(m_form->Caption());
    Creation creation;
    creation.className = kClassName;
    creation.title = title.c_str();
    creation.style = styleFor(design);
    creation.exStyle = exStyleFor(design);
    const bool popup = design.border == forms::BorderStyle::None;
    // A borderless popup starts at 0, 0, since CW_USEDEFAULT is for overlapped windows;
    // placeAtStart moves the window when it is first shown.
    creation.frame = { popup ? 0 : CW_USEDEFAULT, popup ? 0 : CW_USEDEFAULT, outer.cx, outer.cy };
    if (!create(creation))
        return;
    // The image matches the client area in pixels and shows the button face colour until the form
    // draws.
    m_image.resize(m_scale.pixels(m_form->clientWidthTwips()),
        m_scale.pixels(m_form->clientHeightTwips()), ::GetSysColor(COLOR_BTNFACE));
    ::SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_controls.formFont()), FALSE);
    m_controls.create(hwnd(), *m_form);
    // Only timers found here get ids; the third timer, for example, runs as window timer 3.
    for (const auto& control : m_form->controls()) {
        if (control->kind() == forms::ControlKind::Timer) {
            m_timers.push_back(control.get());
            syncTimer(*control);
        }
    }
    applyIcon();
}

// The client size in twips turned to pixels and grown by the frame of the design's styles; for a
// borderless popup outer and inner are the same.
SIZE Win32FormView::outerSize() const
{
    const forms::FormDesign& design = m_form->design();
    RECT frame { 0, 0, m_scale.pixels(m_form->clientWidthTwips()),
        m_scale.pixels(m_form->clientHeightTwips()) };
    ::AdjustWindowRectEx(&frame, styleFor(design), FALSE, exStyleFor(design));
    return { frame.right - frame.left, frame.bottom - frame.top };
}

// The frame's extra width and height in twips, zero once the form is gone; at 96 dpi a frame 16
// pixels wider than the inside gives 240.
forms::TwipsSize Win32FormView::frameAllowance()
{
    if (!m_form)
        return {};
    const SIZE outer = outerSize();
    const int innerWidth = m_scale.pixels(m_form->clientWidthTwips());
    const int innerHeight = m_scale.pixels(m_form->clientHeightTwips());
    return { m_scale.twips(outer.cx - innerWidth), m_scale.twips(outer.cy - innerHeight) };
}

void Win32FormView::applyIcon()
{
    // With no picture the icon is null, which takes both icons off the window.
    UniqueIcon icon = iconFromPicture(m_form->Icon());
    ::SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon.get()));
    ::SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
    // The window no longer shows the previous icon, so it may go now.
    m_icon = std::move(icon);
}

// Window and image are resized together; the image keeps its overlapping drawing and the whole
// inside is repainted without erasing.
void Win32FormView::applySize()
{
    const SIZE outer = outerSize();
    ::SetWindowPos(
        hwnd(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_image.resize(m_scale.pixels(m_form->clientWidthTwips()),
        m_scale.pixels(m_form->clientHeightTwips()), ::GetSysColor(COLOR_BTNFACE));
    ::InvalidateRect(hwnd(), nullptr, FALSE);
}

void Win32FormView::formChanged(forms::FormProperty property)
{
    // Nothing is applied once the form has gone or if the window was never made.
    if (!m_form || !hwnd())
        return;
    switch (property) {
    case forms::FormProperty::Caption:
        ::SetWindowTextW(hwnd(), wide(m_form->Caption()).c_str());
        break;
    case forms::FormProperty::Icon:
        applyIcon();
        break;
    // Left and Top are twips on screen, converted to pixels for the window's outer top-left.
    case forms::FormProperty::Position:
        ::SetWindowPos(hwnd(), nullptr, m_scale.pixels(m_form->Left()),
            m_scale.pixels(m_form->Top()), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case forms::FormProperty::Size:
        applySize();
        break;
    }
}

void Win32FormView::controlChanged(forms::Control& control, forms::ControlProperty property)
{
    // Timers have no window of their own; every other control is handed to m_controls.
    if (control.kind() == forms::ControlKind::Timer)
        syncTimer(control);
    else
        m_controls.apply(control, property);
}

// Pop-up menus are built afresh from the menu items each time, so there is nothing to keep
// in step.
void Win32FormView::menuChanged(forms::Menu&) { }

forms::TwipsSize Win32FormView::measureCaption(const forms::Control& label)
{
    const SIZE size = m_controls.measureCaption(label);
    return { m_scale.twips(size.cx), m_scale.twips(size.cy) };
}

// The form draws straight into the image's memory DC; the window shows it only after imageChanged.
win::HDC Win32FormView::deviceContext() { return reinterpret_cast<win::HDC>(m_image.dc()); }

win::COLORREF Win32FormView::pixel(int x, int y) { return m_image.pixel(x, y); }

// RDW_ALLCHILDREN repaints the controls too, since some of them show the image behind them.
void Win32FormView::imageChanged(const RECT* area)
{
    if (hwnd())
        ::RedrawWindow(hwnd(), area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32FormView::syncTimer(forms::Control& timer)
{
    const auto found = std::find(m_timers.begin(), m_timers.end(), &timer);
    // A timer not recorded at creation, or a view without a window, has no timer to set.
    if (found == m_timers.end() || !hwnd())
        return;
    // Position 0 gets id 1, keeping 0 free so onTimer can reject it.
    const auto id = static_cast<UINT_PTR>(found - m_timers.begin() + 1);
    // SetTimer with an id already running restarts it at the new interval.
    if (timer.isTicking())
        ::SetTimer(hwnd(), id, static_cast<UINT>(timer.Interval()), nullptr);
    else
        ::KillTimer(hwnd(), id);
}

void Win32FormView::stopTimers()
{
    if (!hwnd())
        return;
    // Ids are positions plus one, as in syncTimer.
    for (std::size_t position = 0; position < m_timers.size(); ++position)
        ::KillTimer(hwnd(), position + 1);
}

void Win32FormView::prepareModal(HWND owner)
{
    // Kept for placement and for re-enabling in destroy; GWLP_HWNDPARENT on a top-level window
    // sets its owner.
    m_modalOwner = owner;
    // An owned window stays above its owner and out of the taskbar.
    if (owner && hwnd())
        ::SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void Win32FormView::show(forms::ShowStep step)
{
    if (!m_form || !hwnd())
        return;
    // The first show places and shows the window and posts kShownActivation; later calls only show
    // a hidden window.
    if (step == forms::ShowStep::First) {
        m_shown = true;
        placeAtStart();
        ::ShowWindow(hwnd(), SW_SHOW);
        ::PostMessageW(hwnd(), kShownActivation, 0, 0);
    } else if (!::IsWindowVisible(hwnd())) {
        ::ShowWindow(hwnd(), SW_SHOW);
    }
    // Showing can activate the window and run the form's handlers, which may close it and clear
    // m_form.
    if (!m_form)
        return;
    // Showing a form that is already shown brings it to the front.
    ::SetForegroundWindow(hwnd());
    // Focus moves to the form's first control only when it is not already inside this window.
    if (!::GetFocus() || !::IsChild(hwnd(), ::GetFocus()))
        focusControl(m_form->firstFocus());
}

void Win32FormView::placeAtStart()
{
    std::optional<forms::ScreenRect> owner;
    HMONITOR monitor = ::MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY);
    // A visible modal owner gives both the rectangle the form places against and the monitor;
    // otherwise the window's own monitor is used with no owner rectangle.
    if (m_modalOwner && ::IsWindowVisible(m_modalOwner)) {
        RECT frame {};
        ::GetWindowRect(m_modalOwner, &frame);
        owner = screenRect(frame);
        monitor = ::MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST);
    }
    RECT window {};
    ::GetWindowRect(hwnd(), &window);
    const forms::ScreenSize outer { window.right - window.left, window.bottom - window.top };
    // With no position from the form the window stays where the system put it.
    if (const auto topLeft = m_form->startUpTopLeft(outer, owner, freeArea(monitor)))
        ::SetWindowPos(hwnd(), nullptr, topLeft->x, topLeft->y, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormView::focusControl(const forms::Control* control)
{
    // No control, or one without a window, puts the focus on the form window itself.
    const HWND window = control ? m_controls.window(*control) : nullptr;
    ::SetFocus(window ? window : hwnd());
}

void Win32FormView::destroy()
{
    // Runs once; later calls, including the destructor's path, find nothing left to do here.
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_form = nullptr;
    stopTimers();
    // The owner comes back before this window goes, so that it is the one activated next.
    if (m_modalOwner)
        ::EnableWindow(m_modalOwner, TRUE);
    destroyWindow();
    // The host is told last, after the window is gone.
    m_host.viewClosed(*this);
}

// True means the key was used up here; keys for windows that are neither a control of this form
// nor the form itself are left alone.
bool Win32FormView::preTranslateKey(const MSG& message)
{
    if (!m_form)
        return false;
    forms::Control* control = m_controls.control(message.hwnd);
    if (!control && message.hwnd != hwnd())
        return false;
    const std::int16_t shift = shiftState();
    // Tab walks the form's own order; with Ctrl or Alt it is the system's.
    if (control && message.wParam == VK_TAB
        && (shift & (forms::kCtrlMask | forms::kAltMask)) == 0) {
        focusControl(m_form->nextFocus(control,
            (shift & forms::kShiftMask) ? forms::FocusStep::Backward : forms::FocusStep::Forward));
        return true;
    }
    // Keys on the form window itself pass a null control.
    return usedUp(m_form->keyDown(control, static_cast<std::int16_t>(message.wParam), shift));
}

LRESULT Win32FormView::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_ERASEBKGND:
        // The image covers the whole inside.
        return 1;
    case WM_PRINTCLIENT:
        // Themed controls ask for what lies behind them, so that their rounded corners and
        // see-through parts show the image as well.
        onPrintClient(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
        // Statics that m_controls gives no brush to fall to default colouring.
        if (HBRUSH brush = m_controls.backgroundBrush(
                reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), m_image))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_DRAWITEM:
        // Owner-drawn controls are drawn by m_controls against the image behind them.
        m_controls.drawImage(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), m_image);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        // Presses on the form itself carry no control; releases on it are not reported.
        onMouseDown(nullptr, message, wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    case kShownActivation:
        reportActivation();
        return 0;
    case WM_MOVE:
        onMoved();
        // Falls through to default handling after the form hears of the move.
        break;
    case WM_TIMER:
        onTimer(wParam);
        return 0;
    case WM_NEXTDLGCTL:
        onNextControl(wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        if (onSetCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_CLOSE:
        // The close box asks the form to unload; the window closes when the form lets it go.
        if (m_form)
            m_form->requestClose();
        return 0;
    default:
        break;
    }
    return defaultHandling(message, wParam, lParam);
}

void Win32FormView::onPaint()
{
    PAINTSTRUCT paint {};
    const HDC dc = ::BeginPaint(hwnd(), &paint);
    // Only the invalid rectangle is copied; the image already holds everything drawn.
    m_image.copyTo(dc, paint.rcPaint);
    ::EndPaint(hwnd(), &paint);
}

void Win32FormView::onPrintClient(HDC dc)
{
    const RECT all { 0, 0, m_image.width(), m_image.height() };
    m_image.copyTo(dc, all);
}

void Win32FormView::onCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands without a control window (Enter and Esc of the dialog keyboard handling)
    // have no meaning here: the forms give those keys to their handlers instead. A label's
    // or an image's click notification is not its Click: the form clicks those itself.
    const auto window = reinterpret_cast<HWND>(lParam);
    forms::Control* control = window ? m_controls.control(window) : nullptr;
    // Only a button's BN_CLICKED becomes Click, and only while the form exists.
    if (control && control->isButton() && HIWORD(wParam) == BN_CLICKED && m_form)
        m_form->click(*control);
}

forms::InputOutcome Win32FormView::onMouseDown(
    forms::Control* control, UINT message, WPARAM wParam, LPARAM lParam)
{
    // With no form the press counts as used up, so the control does not act on it.
    if (!m_form)
        return forms::InputOutcome::UsedUp;
    // Shift and Ctrl come from the message's key flags, Alt from the keyboard state because the
    // flags do not carry it.
    std::int16_t shift = 0;
    if (wParam & MK_SHIFT)
        shift |= forms::kShiftMask;
    if (wParam & MK_CONTROL)
        shift |= forms::kCtrlMask;
    if (::GetKeyState(VK_MENU) < 0)
        shift |= forms::kAltMask;
    const bool second
        = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
    // x and y are client pixels of the window that got the message; the double-click messages
    // become Press::Double.
    return m_form->mouseDown(control, pressedButton(message), shift,
        static_cast<float>(GET_X_LPARAM(lParam)), static_cast<float>(GET_Y_LPARAM(lParam)),
        second ? forms::Press::Double : forms::Press::Single);
}

forms::InputOutcome Win32FormView::onMouseUp(
    HWND window, forms::Control& control, UINT message, LPARAM lParam)
{
    if (!m_form)
        return forms::InputOutcome::UsedUp;
    RECT inside {};
    ::GetClientRect(window, &inside);
    const POINT at { GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam) };
    return m_form->mouseUp(control, releasedButton(message), ::PtInRect(&inside, at) != FALSE);
}

void Win32FormView::onActivate(WPARAM wParam)
{
    // On deactivation the child with the focus is remembered so that activation can restore it.
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(hwnd(), focus))
            m_lastFocus = focus;
        return;
    }
    // The focus comes back to the control that had it when the form was left.
    if (m_lastFocus && ::IsChild(hwnd(), m_lastFocus))
        ::SetFocus(m_lastFocus);
    else if (m_form)
        focusControl(m_form->firstFocus());
    // Each activating WM_ACTIVATE reports; with the posted kShownActivation the form can hear of
    // the first show twice.
    reportActivation();
}

void Win32FormView::reportActivation()
{
    if (m_form)
        m_form->windowActivated();
}

void Win32FormView::onMoved()
{
    if (!m_form)
        return;
    RECT window {};
    ::GetWindowRect(hwnd(), &window);
    // The outer top-left in twips: at 96 dpi a window at x 100 gives 1500.
    m_form->windowMoved(m_scale.twips(window.left), m_scale.twips(window.top));
}

void Win32FormView::onTimer(UINT_PTR id)
{
    // Ids outside 1 to m_timers.size() are not this view's timers.
    if (!m_form || id == 0 || id > m_timers.size())
        return;
    m_form->raiseTimer(m_timers[id - 1]->name());
}

void Win32FormView::onNextControl(WPARAM wParam, LPARAM lParam)
{
    // What the dialog manager does for a dialog: a named control, or the next or previous
    // stop in the form's order.
    if (LOWORD(lParam)) {
        if (const auto target = reinterpret_cast<HWND>(wParam))
            ::SetFocus(target);
        return;
    }
    if (m_form)
        focusControl(m_form->nextFocus(m_controls.control(::GetFocus()),
            wParam ? forms::FocusStep::Backward : forms::FocusStep::Forward));
}

bool Win32FormView::onSetCursor(HWND window)
{
    const forms::Control* control = m_controls.control(window);
    // Returning false lets default handling set the usual cursor.
    if (!control || control->design().pointer != forms::MousePointer::PointingHand)
        return false;
    ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
    return true;
}

LRESULT CALLBACK Win32FormView::controlFilter(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self)
{
    // WM_NCDESTROY is the control's last message, so the subclass goes then; the message itself is
    // still passed on below.
    if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(window, &Win32FormView::controlFilter, id);
    // self is this view, given as reference data to m_controls in the constructor.
    return reinterpret_cast<Win32FormView*>(self)->onControlMessage(
        window, message, wParam, lParam);
}

LRESULT Win32FormView::onControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click the system makes itself (for an access key, or an arrow key in the option
    // group) sends the button mouse messages of its own, which no user made.
    if (message == BM_CLICK) {
        // Only the outermost BM_CLICK clears the flag, so a click nested inside another keeps it
        // set until the first returns.
        const bool outer = !m_systemClick;
        m_systemClick = true;
        const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
        if (outer)
            m_systemClick = false;
        return result;
    }
    forms::Control* control = m_controls.control(window);
    // Mouse messages made by a system click go straight on without reaching the form.
    if (control && !m_systemClick) {
        // A press or release the form uses up never reaches the control, so the button underneath
        // does not act on it.
        if (pressedButton(message) != 0 && usedUp(onMouseDown(control, message, wParam, lParam)))
            return 0;
        if (releasedButton(message) != 0 && usedUp(onMouseUp(window, *control, message, lParam)))
            return 0;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

} // namespace tarnwick::win32
