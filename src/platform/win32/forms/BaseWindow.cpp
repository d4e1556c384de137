/*
 * Routes a window's messages to the C++ object that created it: create passes the object through
 * CreateWindowExW, and windowProc stores it in the window's user data at WM_NCCREATE, finds it
 * there for later messages and clears it at WM_NCDESTROY.
 */
#include "platform/win32/forms/BaseWindow.h"

namespace tarnwick::win32 {

namespace {

HINSTANCE thisModule() { return ::GetModuleHandleW(nullptr); }

// A class already registered in this module is reused as it is, so the first registration's
// procedure and settings stay.
bool ensureClass(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW existing {};
    existing.cbSize = sizeof(existing);
    if (::GetClassInfoExW(thisModule(), name, &existing))
        return true;
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = thisModule();
    windowClass.lpszClassName = name;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    return ::RegisterClassExW(&windowClass) != 0;
}

} // namespace

// Messages sent while this runs reach BaseWindow::handleMessage only, as the derived part is
// already gone.
BaseWindow::~BaseWindow() { destroyWindow(); }

bool BaseWindow::create(const Creation& creation)
{
    if (!ensureClass(creation.className, &BaseWindow::windowProc))
        return false;
    const RECT& frame = creation.frame;
    ::CreateWindowExW(creation.exStyle, creation.className, creation.title, creation.style,
        frame.left, frame.top, frame.right, frame.bottom, creation.owner, nullptr, thisModule(),
        this);
    // m_hwnd is set by windowProc during WM_NCCREATE, inside CreateWindowExW, so a null here means
    // creation failed. frame.right and frame.bottom go in as width and height.
    return m_hwnd != nullptr;
}

void BaseWindow::destroyWindow()
{
    if (m_hwnd != nullptr)
        ::DestroyWindow(m_hwnd);
}

LRESULT BaseWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return defaultHandling(message, wParam, lParam);
}

LRESULT BaseWindow::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcW(m_hwnd, message, wParam, lParam);
}

LRESULT CALLBACK BaseWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    BaseWindow* self = nullptr;
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        self = static_cast<BaseWindow*>(creation->lpCreateParams);
        self->m_hwnd = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<BaseWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    // Messages arriving before WM_NCCREATE, or after the link is cleared, find no object and get
    // default handling.
    if (self == nullptr)
        return ::DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->handleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Nothing may reach the object through this window any more.
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
    }
    return result;
}

} // namespace tarnwick::win32
