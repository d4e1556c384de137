#include "platform/win32/forms/Win32FormView.h"

#include "platform/forms/Form.h"
#include "platform/win32/forms/PictureIcon.h"
#include "platform/win32/forms/Win32FormsHost.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

namespace tarnwick::win32 {

namespace {

constexpr const wchar_t* kClassName = L"TarnwickForm";
// Posted when a form is first shown: the form's Activate does not wait for the window
// system to activate the window, which not every system does for a new window.
constexpr UINT kActivatePending = WM_APP + 1;

std::wstring wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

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

std::int16_t mouseButton(UINT message)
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

bool isButton(const forms::Control& control)
{
    return control.kind() == forms::ControlKind::CommandButton
        || control.kind() == forms::ControlKind::OptionButton;
}

} // namespace

Win32FormView::Win32FormView(forms::Form& form, Win32FormsHost& host, ScreenScale scale)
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
    creation.frame = { popup ? 0 : CW_USEDEFAULT, popup ? 0 : CW_USEDEFAULT, outer.cx, outer.cy };
    if (!create(creation))
        return;
    m_image.resize(m_scale.pixels(m_form->clientWidthTwips()),
        m_scale.pixels(m_form->clientHeightTwips()), ::GetSysColor(COLOR_BTNFACE));
    ::SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_controls.formFont()), FALSE);
    m_controls.create(hwnd(), m_form->controls());
    for (const auto& control : m_form->controls()) {
        if (control->kind() == forms::ControlKind::Timer) {
            m_timers.push_back(control.get());
            syncTimer(*control);
        }
    }
    applyIcon();
}

SIZE Win32FormView::outerSize() const
{
    const forms::FormDesign& design = m_form->design();
    RECT frame { 0, 0, m_scale.pixels(m_form->clientWidthTwips()),
        m_scale.pixels(m_form->clientHeightTwips()) };
    ::AdjustWindowRectEx(&frame, styleFor(design), FALSE, exStyleFor(design));
    return { frame.right - frame.left, frame.bottom - frame.top };
}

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
    UniqueIcon icon = iconFromPicture(m_form->Icon());
    ::SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon.get()));
    ::SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
    // The window no longer shows the previous icon, so it may go now.
    m_icon = std::move(icon);
}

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
    if (!m_form || !hwnd())
        return;
    switch (property) {
    case forms::FormProperty::Caption:
        ::SetWindowTextW(hwnd(), wide(m_form->Caption()).c_str());
        break;
    case forms::FormProperty::Icon:
        applyIcon();
        break;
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

win::HDC Win32FormView::deviceContext() { return reinterpret_cast<win::HDC>(m_image.dc()); }

win::COLORREF Win32FormView::pixel(int x, int y) { return m_image.pixel(x, y); }

void Win32FormView::imageChanged(const RECT* area)
{
    if (hwnd())
        ::RedrawWindow(hwnd(), area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32FormView::syncTimer(forms::Control& timer)
{
    const auto found = std::find(m_timers.begin(), m_timers.end(), &timer);
    if (found == m_timers.end() || !hwnd())
        return;
    const auto id = static_cast<UINT_PTR>(found - m_timers.begin() + 1);
    if (timer.isTicking())
        ::SetTimer(hwnd(), id, static_cast<UINT>(timer.Interval()), nullptr);
    else
        ::KillTimer(hwnd(), id);
}

void Win32FormView::stopTimers()
{
    if (!hwnd())
        return;
    for (std::size_t position = 0; position < m_timers.size(); ++position)
        ::KillTimer(hwnd(), position + 1);
}

void Win32FormView::prepareModal(HWND owner)
{
    m_modalOwner = owner;
    // An owned window stays above its owner and out of the taskbar.
    if (owner && hwnd())
        ::SetWindowLongPtrW(hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

void Win32FormView::show()
{
    if (!m_form || !hwnd())
        return;
    if (!m_shown) {
        m_shown = true;
        placeAtStart();
        m_activatePending = true;
        ::ShowWindow(hwnd(), SW_SHOW);
        ::PostMessageW(hwnd(), kActivatePending, 0, 0);
    } else if (!::IsWindowVisible(hwnd())) {
        ::ShowWindow(hwnd(), SW_SHOW);
    }
    // Showing a form that is already shown brings it to the front.
    ::SetForegroundWindow(hwnd());
    if (!::GetFocus() || !::IsChild(hwnd(), ::GetFocus())) {
        const HWND first = ::GetNextDlgTabItem(hwnd(), nullptr, FALSE);
        ::SetFocus(first ? first : hwnd());
    }
}

void Win32FormView::placeAtStart()
{
    switch (m_form->design().startUpPosition) {
    case forms::StartUpPosition::Manual:
        ::SetWindowPos(hwnd(), nullptr, m_scale.pixels(m_form->Left()),
            m_scale.pixels(m_form->Top()), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case forms::StartUpPosition::CenterOwner:
        if (m_modalOwner && ::IsWindowVisible(m_modalOwner)) {
            RECT owner {};
            ::GetWindowRect(m_modalOwner, &owner);
            centreOn(owner);
            break;
        }
        [[fallthrough]];
    case forms::StartUpPosition::CenterScreen: {
        MONITORINFO monitor {};
        monitor.cbSize = sizeof(monitor);
        ::GetMonitorInfoW(::MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
        centreOn(monitor.rcWork);
        break;
    }
    case forms::StartUpPosition::WindowsDefault:
        break;
    }
}

void Win32FormView::centreOn(const RECT& area)
{
    RECT window {};
    ::GetWindowRect(hwnd(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    int left = area.left + (area.right - area.left - width) / 2;
    int top = area.top + (area.bottom - area.top - height) / 2;
    // An owner near the screen's edge must not push the window partly off the screen.
    MONITORINFO monitor {};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfoW(::MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        left = std::max<int>(work.left, std::min<int>(left, work.right - width));
        top = std::max<int>(work.top, std::min<int>(top, work.bottom - height));
    }
    ::SetWindowPos(hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormView::destroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    m_form = nullptr;
    m_activatePending = false;
    stopTimers();
    // The owner comes back before this window goes, so that it is the one activated next.
    if (m_modalOwner)
        ::EnableWindow(m_modalOwner, TRUE);
    destroyWindow();
    m_host.viewClosed(*this);
}

bool Win32FormView::preTranslateKey(const MSG& message)
{
    if (!m_form)
        return false;
    forms::Control* control = m_controls.control(message.hwnd);
    if (!control && message.hwnd != hwnd())
        return false;
    auto keyCode = static_cast<std::int16_t>(message.wParam);
    const std::int16_t shift = shiftState();
    if (!control) {
        m_form->raiseKeyDown(forms::kFormEvents, -1, keyCode, shift);
        return !m_form || keyCode == 0;
    }
    // Tab moves the focus; the handlers never see it while a control has the focus.
    if (message.wParam == VK_TAB)
        return false;
    if (m_form->design().keyPreview) {
        m_form->raiseKeyDown(forms::kFormEvents, -1, keyCode, shift);
        if (!m_form || keyCode == 0)
            return true;
    }
    m_form->raiseKeyDown(control->name(), control->index(), keyCode, shift);
    // A handler that cleared the key code has eaten the key, and a form that unloaded
    // takes no more input.
    if (!m_form || keyCode == 0)
        return true;
    if (message.wParam == VK_RETURN && control->kind() == forms::ControlKind::CommandButton) {
        ::SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    return false;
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
        if (HBRUSH brush = m_controls.backgroundBrush(
                reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), m_image))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_DRAWITEM:
        m_controls.drawImage(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), m_image);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        onMouseDown(nullptr, message, wParam, lParam);
        return 0;
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    case kActivatePending:
        activateOnce();
        return 0;
    case WM_MOVE:
        onMoved();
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
    // have no meaning here: the forms give those keys to their handlers instead.
    const auto window = reinterpret_cast<HWND>(lParam);
    forms::Control* control = window ? m_controls.control(window) : nullptr;
    if (control && HIWORD(wParam) == BN_CLICKED)
        controlClicked(*control);
}

void Win32FormView::controlClicked(forms::Control& control)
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

void Win32FormView::onMouseDown(forms::Control* control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::int16_t button = mouseButton(message);
    if (!m_form || button == 0)
        return;
    std::int16_t shift = 0;
    if (wParam & MK_SHIFT)
        shift |= forms::kShiftMask;
    if (wParam & MK_CONTROL)
        shift |= forms::kCtrlMask;
    if (::GetKeyState(VK_MENU) < 0)
        shift |= forms::kAltMask;
    const float x = m_form->fromTwips(m_scale.twips(GET_X_LPARAM(lParam)));
    const float y = m_form->fromTwips(m_scale.twips(GET_Y_LPARAM(lParam)));
    if (control)
        m_form->raiseMouseDown(control->name(), control->index(), button, shift, x, y);
    else
        m_form->raiseMouseDown(forms::kFormEvents, -1, button, shift, x, y);
}

void Win32FormView::onActivate(WPARAM wParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(hwnd(), focus))
            m_lastFocus = focus;
        return;
    }
    // The focus comes back to the control that had it when the form was left.
    HWND focus = m_lastFocus && ::IsChild(hwnd(), m_lastFocus) ? m_lastFocus : nullptr;
    if (!focus)
        focus = ::GetNextDlgTabItem(hwnd(), nullptr, FALSE);
    ::SetFocus(focus ? focus : hwnd());
    activateOnce();
}

void Win32FormView::activateOnce()
{
    if (!m_activatePending || !m_form)
        return;
    m_activatePending = false;
    m_form->raiseActivate();
}

void Win32FormView::onMoved()
{
    if (!m_form)
        return;
    RECT window {};
    ::GetWindowRect(hwnd(), &window);
    m_form->windowMoved(m_scale.twips(window.left), m_scale.twips(window.top));
}

void Win32FormView::onTimer(UINT_PTR id)
{
    if (!m_form || id == 0 || id > m_timers.size())
        return;
    m_form->raiseTimer(m_timers[id - 1]->name());
}

void Win32FormView::onNextControl(WPARAM wParam, LPARAM lParam)
{
    // What the dialog manager does for a dialog: Tab and Shift+Tab, or a named control.
    HWND target = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam)
                                 : ::GetNextDlgTabItem(hwnd(), ::GetFocus(), wParam != 0);
    if (target)
        ::SetFocus(target);
}

bool Win32FormView::onSetCursor(HWND window)
{
    const forms::Control* control = m_controls.control(window);
    if (!control || control->design().pointer != forms::MousePointer::PointingHand)
        return false;
    ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
    return true;
}

LRESULT CALLBACK Win32FormView::controlFilter(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self)
{
    if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(window, &Win32FormView::controlFilter, id);
    return reinterpret_cast<Win32FormView*>(self)->onControlMessage(
        window, message, wParam, lParam);
}

LRESULT Win32FormView::onControlMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    forms::Control* control = m_controls.control(window);
    const std::int16_t button = mouseButton(message);
    if (control && button != 0) {
        onMouseDown(control, message, wParam, lParam);
        // Nothing reaches a control whose form unloaded meanwhile, and only the left
        // button presses a button.
        if (!m_form || (isButton(*control) && button != forms::kLeftButton))
            return 0;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

} // namespace tarnwick::win32
