/*
 * Builds and runs the modal input box. ask sizes the window from a fixed twip layout, creates the
 * frame, adds the prompt, buttons and edit field in the message font, and places it. It then
 * disables the owner and pumps the host's loop until finish sets m_done or the window is gone. OK,
 * Cancel and the close box all end in finish, which reads the edit text only on OK, so m_answer
 * stays empty on Cancel.
 */
#include "platform/win32/forms/InputBoxWindow.h"

#include "platform/forms/WindowPlacement.h"
#include "platform/win32/WideText.h"
#include "platform/win32/forms/Win32FormsHost.h"
#include "platform/win32/forms/WindowFrame.h"

#include <algorithm>
#include <vector>

namespace tarnwick::win32 {

namespace {

constexpr const wchar_t* kClassName = L"TarnwickInputBox";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Origin and size are rounded separately; at 96 dpi, (135, 135, 3810, 1170) becomes the pixel
// rectangle (9, 9)–(263, 87).
RECT placeTwips(const forms::ScreenScale& scale, int left, int top, int width, int height)
{
    const int x = scale.pixels(static_cast<float>(left));
    const int y = scale.pixels(static_cast<float>(top));
    return { x, y, x + scale.pixels(static_cast<float>(width)),
        y + scale.pixels(static_cast<float>(height)) };
}

// The font dialogs use for message text; if the metrics cannot be read the result is empty and
// child leaves the controls' own font.
UniqueGdiObject<HFONT> messageFont()
{
    NONCLIENTMETRICSW metrics {};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return UniqueGdiObject<HFONT>();
    return UniqueGdiObject<HFONT>(::CreateFontIndirectW(&metrics.lfMessageFont));
}

} // namespace

InputBoxWindow::InputBoxWindow(forms::ScreenScale scale)
    : m_scale(scale)
    , m_font(messageFont())
{
}

// The classic input box's proportions, in twips: the prompt at the top left, the buttons
// at the right, the text field across the bottom.
InputBoxWindow::Layout InputBoxWindow::layout(const forms::ScreenScale& scale)
{
    // In order: client size, prompt, OK, Cancel, text field; at 96 dpi the client is 355×130
    // pixels.
    return { { scale.pixels(5325.0f), scale.pixels(1950.0f) },
        placeTwips(scale, 135, 135, 3810, 1170), placeTwips(scale, 4080, 135, 1125, 345),
        placeTwips(scale, 4080, 600, 1125, 345), placeTwips(scale, 135, 1485, 5055, 315) };
}

std::optional<std::u16string> InputBoxWindow::ask(Win32FormsHost& loop, HWND owner,
    const std::u16string& prompt, const std::u16string& title, const std::u16string& defaultText,
    std::optional<float> x, std::optional<float> y)
{
    const Layout parts = layout(m_scale);
    // The layout gives the inside; AdjustWindowRectEx adds caption and dialog frame so the client
    // comes out exactly that size.
    RECT frame { 0, 0, parts.inside.cx, parts.inside.cy };
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const std::wstring caption = wide(title);
    Creation creation;
    creation.className = kClassName;
    creation.title = caption.c_str();
    creation.style = kStyle;
    creation.exStyle = kExStyle;
    creation.frame = { 0, 0, frame.right - frame.left, frame.bottom - frame.top };
    creation.owner = owner;
    // A window that cannot be made gives no answer, as Cancel does.
    if (!create(creation))
        return std::nullopt;
    createChildren(prompt, defaultText);
    place(x, y);

    if (owner)
        ::EnableWindow(owner, FALSE);
    ::ShowWindow(hwnd(), SW_SHOW);
    ::SetForegroundWindow(hwnd());
    ::SetFocus(m_text);
    // Ends on OK or Cancel, or when the window is destroyed some other way, which leaves m_answer
    // empty.
    loop.runUntil([this] { return m_done || !hwnd(); });
    // The owner comes back before this window goes, so that it is the one activated next.
    if (owner)
        ::EnableWindow(owner, TRUE);
    destroyWindow();
    return m_answer;
}

void InputBoxWindow::createChildren(const std::u16string& prompt, const std::u16string& defaultText)
{
    const Layout parts = layout(m_scale);
    child(L"STATIC", wide(prompt), SS_LEFT | SS_NOPREFIX, 0, parts.prompt, -1);
    child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, parts.ok, IDOK);
    child(L"BUTTON", L"Cancel", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, parts.cancel, IDCANCEL);
    // Only the edit field is kept; all its default text is selected so typing replaces it.
    m_text = child(L"EDIT", wide(defaultText), ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
        WS_EX_CLIENTEDGE, parts.text, 0);
    ::SendMessageW(m_text, EM_SETSEL, 0, -1);
}

HWND InputBoxWindow::child(const wchar_t* className, const std::wstring& text, DWORD style,
    DWORD exStyle, const RECT& place, int id)
{
    // The control id travels in the menu parameter, as child windows take it.
    HWND window = ::CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style,
        place.left, place.top, place.right - place.left, place.bottom - place.top, hwnd(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    if (window && m_font.get())
        ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    return window;
}

void InputBoxWindow::place(std::optional<float> x, std::optional<float> y)
{
    RECT window {};
    ::GetWindowRect(hwnd(), &window);
    const forms::ScreenPoint at = forms::inputBoxTopLeft(x, y, m_scale,
        { window.right - window.left, window.bottom - window.top },
        freeArea(::MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY)));
    ::SetWindowPos(hwnd(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InputBoxWindow::finish(bool accepted)
{
    // Only the first OK, Cancel or close counts, so the answer cannot change afterwards.
    if (m_done)
        return;
    m_done = true;
    if (!accepted)
        return;
    const int length = ::GetWindowTextLengthW(m_text);
    // One more wchar_t for the terminator; OK on an empty field gives an empty string, not no
    // answer.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int read = ::GetWindowTextW(m_text, buffer.data(), length + 1);
    m_answer
        = fromWide(std::wstring_view(buffer.data(), static_cast<std::size_t>(std::max(read, 0))));
}

LRESULT InputBoxWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            finish(LOWORD(wParam) == IDOK);
        return 0;
    case DM_GETDEFID:
        // Enter in the text field means OK.
        return MAKELRESULT(IDOK, DC_HASDEFID);
    // Returning 0 keeps the window alive; ask destroys it once the loop sees m_done.
    case WM_CLOSE:
        finish(false);
        return 0;
    default:
        return defaultHandling(message, wParam, lParam);
    }
}

} // namespace tarnwick::win32
