#pragma once

#include "platform/win32/NativeHandles.h"

namespace tarnwick::win32 {

/// A window whose messages reach a C++ object. The object is handed over in the creation
/// parameters and stored in the window at WM_NCCREATE; the window procedure only finds the
/// object and calls handleMessage. The window is destroyed with the object at the latest.
class BaseWindow {
public:
    BaseWindow() = default;
    virtual ~BaseWindow();
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    /// The window, or null before it is created and once it is destroyed.
    HWND hwnd() const { return m_hwnd; }

protected:
    struct Creation {
        const wchar_t* className = nullptr;
        const wchar_t* title = L"";
        DWORD style = 0;
        DWORD exStyle = 0;
        RECT frame { CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT };
        HWND owner = nullptr;
        HICON classIcon = nullptr;
    };

    /// Registers the class on first use and creates the window; false when it fails.
    bool create(const Creation& creation);
    /// Destroys the window now; the object stays usable.
    void destroyWindow();

    /// Every message of the window; whatever it does not handle goes to defaultHandling.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
};

} // namespace tarnwick::win32
