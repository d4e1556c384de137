#pragma once

#include "platform/forms/ScreenScale.h"
#include "platform/win32/UniqueGdiObject.h"
#include "platform/win32/forms/BaseWindow.h"

#include <optional>
#include <string>

namespace tarnwick::win32 {

class Win32FormsHost;

/// The input box: a prompt, a text field, OK and Cancel, in a small modal window of its own.
class InputBoxWindow final : public BaseWindow {
public:
    explicit InputBoxWindow(forms::ScreenScale scale);

    /// Asks and waits in the forms' modal loop; the text on OK, nothing on Cancel. x and y
    /// place the window's top-left corner (twips from the screen's); without them it is
    /// centred on the screen. `owner` is disabled meanwhile.
    std::optional<std::u16string> ask(Win32FormsHost& loop, HWND owner,
        const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y);

    /// Where the window's parts lie inside it, in pixels, for its scale.
    struct Layout {
        SIZE inside;
        RECT prompt;
        RECT ok;
        RECT cancel;
        RECT text;
    };
    static Layout layout(const forms::ScreenScale& scale);

    /// The text field, while the window is open.
    HWND textField() const { return m_text; }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void createChildren(const std::u16string& prompt, const std::u16string& defaultText);
    HWND child(const wchar_t* className, const std::wstring& text, DWORD style, DWORD exStyle,
        const RECT& place, int id);
    void place(std::optional<float> x, std::optional<float> y);
    void finish(bool accepted);

    forms::ScreenScale m_scale;
    UniqueGdiObject<HFONT> m_font;
    HWND m_text = nullptr;
    bool m_done = false;
    std::optional<std::u16string> m_answer;
};

} // namespace tarnwick::win32
