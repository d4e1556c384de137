// The same window as bare_window.cpp, written the way a C++ program of this shape is: a
// window class that stores `this` at WM_NCCREATE and dispatches to member functions, texts
// in std::wstring, the buttons in a std::vector, failures thrown as exceptions. What the C++
// language and its library cost such a program, on disk and in memory, beyond the bare calls.
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Owns one top-level window: create registers the class and passes this as the creation parameter,
// and the static procedure routes every later message to handle on that object.
class Window {
public:
    Window(HINSTANCE instance, std::wstring title)
        : m_instance(instance)
        , m_title(std::move(title))
    {
    }
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Throws if either registration or creation fails; a second registration under the same class
    // name fails, so create works once per process.
    void create(DWORD style, int width, int height)
    {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Window::procedure;
        windowClass.hInstance = m_instance;
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = L"BareWindow";
        if (!RegisterClassExW(&windowClass))
            throw std::runtime_error("the window class cannot be registered");
        RECT frame { 0, 0, width, height };
        AdjustWindowRectEx(&frame, style, FALSE, 0);
        if (!CreateWindowExW(0, L"BareWindow", m_title.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, m_instance,
                this))
            throw std::runtime_error("the window cannot be created");
    }

    HWND handle() const { return m_window; }

protected:
    virtual void onCreate() { }

    HINSTANCE m_instance;
    HWND m_window = nullptr;

private:
    // Messages sent before WM_NCCREATE find no stored pointer and go straight to DefWindowProcW.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            auto* self = static_cast<Window*>(create->lpCreateParams);
            // m_window is set here, before WM_CREATE, so onCreate can already use it as the parent
            // of child windows.
            self->m_window = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr)
            return self->handle(message, wParam, lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_CREATE:
            onCreate();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(m_window, message, wParam, lParam);
        }
    }

    std::wstring m_title;
};

class MainWindow : public Window {
public:
    using Window::Window;

private:
    // Lays out the five buttons 8 pixels from the left, from top 8 in steps of 32, each in the
    // stock GUI font.
    void onCreate() override
    {
        const std::array<std::wstring, 5> captions { L"Sto&p audio", L"Star&t audio",
            L"Audio t&est  (Play)", L"Device &manager", L"&Reboot computer" };
        const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
        int top = 8;
        for (const std::wstring& caption : captions) {
            HWND button = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 8, top, 121, 25, m_window,
                nullptr, m_instance, nullptr);
            if (button == nullptr)
                throw std::runtime_error("a button cannot be created");
            SendMessageW(button, WM_SETFONT, font, FALSE);
            // The handles are only recorded; the child windows are destroyed together with their
            // parent.
            m_buttons.push_back(button);
            top += 32;
        }
    }

    std::vector<HWND> m_buttons;
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls { sizeof controls, ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);

    // The object lives until wWinMain returns, after the loop ends, so the pointer stored in the
    // window's user data stays valid while messages are dispatched.
    auto window = std::make_unique<MainWindow>(instance, L"Bare C++");
    window->create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 137, 169);
    ShowWindow(window->handle(), showCommand);
    UpdateWindow(window->handle());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window->handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
