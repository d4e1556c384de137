#include "platform/win32/forms/Win32Dialogs.h"

#include "platform/win32/NativeHandles.h"
#include "platform/win32/forms/InputBoxWindow.h"
#include "platform/win32/forms/Win32FormsHost.h"

#include <gtest/gtest.h>

namespace tarnwick::win32 {
namespace {

/// What the test does once the input box is open, from a timer inside the box's own loop.
struct BoxScript {
    RECT frame {};
    const wchar_t* typed = nullptr; // null: Escape instead of typing and Enter
};

// Only one box is open at a time, so the timer callback finds the script through the box.
BoxScript* g_script = nullptr;

void CALLBACK answerBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND box = ::FindWindowW(L"TarnwickInputBox", nullptr);
    if (!box || !g_script)
        return;
    ::KillTimer(nullptr, timer);
    ::GetWindowRect(box, &g_script->frame);
    const HWND text = ::GetFocus();
    if (g_script->typed) {
        ::SetWindowTextW(text, g_script->typed);
        ::PostMessageW(text, WM_KEYDOWN, VK_RETURN, 1);
    } else {
        ::PostMessageW(text, WM_KEYDOWN, VK_ESCAPE, 1);
    }
}

class Win32DialogsTest : public ::testing::Test {
protected:
    std::u16string ask(BoxScript& script, std::optional<float> x, std::optional<float> y)
    {
        g_script = &script;
        ::SetTimer(nullptr, 0, 20, &answerBox);
        Win32FormsHost host(LastFormClosed::KeepsRunning, forms::ScreenScale(96));
        Win32Dialogs dialogs { host };
        std::u16string answer = dialogs.InputBox(u"Path?", u"Title", u"old", x, y);
        g_script = nullptr;
        return answer;
    }
};

TEST_F(Win32DialogsTest, InputBoxAnswersTheTypedTextOnEnter)
{
    BoxScript script;
    script.typed = L"C:\\help\\tarnwick.chm";
    EXPECT_EQ(ask(script, std::nullopt, std::nullopt), u"C:\\help\\tarnwick.chm");
}

TEST_F(Win32DialogsTest, InputBoxAnswersNothingOnEscape)
{
    BoxScript script;
    EXPECT_EQ(ask(script, std::nullopt, std::nullopt), u"");
}

TEST_F(Win32DialogsTest, InputBoxStandsWhereTheTwipsPlaceIt)
{
    BoxScript script;
    script.typed = L"x";
    ask(script, 1500.0f, 3000.0f);
    EXPECT_EQ(script.frame.left, 100);
    EXPECT_EQ(script.frame.top, 200);
    const InputBoxWindow::Layout layout = InputBoxWindow::layout(forms::ScreenScale(96));
    EXPECT_GE(script.frame.right - script.frame.left, layout.inside.cx);
}

} // namespace
} // namespace tarnwick::win32
