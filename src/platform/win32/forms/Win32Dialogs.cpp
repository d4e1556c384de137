/*
 * Maps the forms runtime's dialogs to Windows: message boxes to MessageBoxW, the input box to a
 * fresh InputBoxWindow run in the host's loop at its scale, the beep to MessageBeep.
 */
#include "platform/win32/forms/Win32Dialogs.h"

#include "platform/win32/WideText.h"
#include "platform/win32/forms/InputBoxWindow.h"
#include "platform/win32/forms/Win32FormsHost.h"

#include "platform/win32/NativeHandles.h"

#include <string>

namespace tarnwick::win32 {

Win32Dialogs::Win32Dialogs(Win32FormsHost& host)
    : m_host(host)
{
}

std::int32_t Win32Dialogs::MsgBox(
    const std::u16string& prompt, std::int32_t style, const std::u16string& title)
{
    // The runtime's styles and answers are MessageBoxW's own values.
    const auto type = static_cast<UINT>(style) & (MB_TYPEMASK | MB_ICONMASK | MB_DEFMASK);
    // MB_SETFOREGROUND brings the box to the front; a failed call's 0 is reported as OK.
    const int answer = ::MessageBoxW(
        ::GetActiveWindow(), wide(prompt).c_str(), wide(title).c_str(), type | MB_SETFOREGROUND);
    return answer == 0 ? forms::kAnswerOk : answer;
}

std::u16string Win32Dialogs::InputBox(const std::u16string& prompt, const std::u16string& title,
    const std::u16string& defaultText, std::optional<float> x, std::optional<float> y)
{
    InputBoxWindow box(m_host.scale());
    // Cancel and a window that could not be made both give an empty string.
    return box.ask(m_host, ::GetActiveWindow(), prompt, title, defaultText, x, y).value_or(u"");
}

void Win32Dialogs::Beep() { ::MessageBeep(MB_OK); }

} // namespace tarnwick::win32
