// A fixed-size window with five push buttons and nothing behind them: what any native
// program of this shape pays at start-up, in memory and on disk.
#include <windows.h>

#include <commctrl.h>

namespace {

// A button's caption and its top edge in client pixels; the tops step by 32 from 8, leaving 7
// pixels between buttons 25 high.
struct ButtonPlace {
    const wchar_t* caption;
    int top;
};

constexpr ButtonPlace kButtons[] = {
    { L"Sto&p audio", 8 },
    { L"Star&t audio", 40 },
    { L"Audio t&est  (Play)", 72 },
    { L"Device &manager", 104 },
    { L"&Reboot computer", 136 },
};

// Only WM_DESTROY is handled: posting the quit message makes GetMessageW return 0 and ends the
// loop.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls { sizeof controls, ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    // The rectangle is the client area; AdjustWindowRectEx grows it by the caption and borders of
    // this style, so CreateWindowExW receives the outer size.
    RECT frame { 0, 0, 137, 169 };
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", style, CW_USEDEFAULT, CW_USEDEFAULT,
        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const ButtonPlace& button : kButtons) {
        HWND control = CreateWindowExW(0, L"BUTTON", button.caption,
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 8, button.top, 121, 25, window,
            nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, font, FALSE);
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    // IsDialogMessageW moves the focus between the WS_TABSTOP buttons with Tab and handles the &
    // mnemonics; a message it consumes must not be dispatched again.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The WM_QUIT that ends the loop carries the 0 given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
