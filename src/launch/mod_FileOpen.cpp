/*
 * Launches a target through the shell's ShellExecuteA with the "open" verb, converting every text
 * with rt::toAnsi first. A RuntimeError raised on the way becomes a message box and a result of 0;
 * callers compare the result with kShellOpened.
 */
#include "launch/mod_FileOpen.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"

namespace tarnwick {

namespace {

// Any value outside the three named modes shows the window normally.
win::INT showCommand(WindowMode windowMode)
{
    switch (windowMode) {
    case WindowMode::Maximised:
        return win::SW_SHOWMAXIMIZED;
    case WindowMode::Minimised:
        return win::SW_SHOWMINIMIZED;
    default:
        return win::SW_SHOWNORMAL;
    }
}

// Lays out the target and the error's description and number on tab-indented lines, ending with a
// line break.
std::u16string failurePrompt(const std::u16string& target, const rt::RuntimeError& failure)
{
    using namespace rt;
    Text prompt = u"Can't find or load file or URL;";
    prompt += kCrLf;
    prompt += kTab;
    prompt += target;
    prompt += kCrLf;
    prompt += kCrLf;
    prompt += kTab;
    prompt += u"Error;";
    prompt += kTab;
    prompt += kTab;
    prompt += failure.description();
    prompt += kCrLf;
    prompt += kTab;
    prompt += u"Error number;";
    prompt += kTab;
    prompt += digits(failure.number());
    prompt += kCrLf;
    return prompt;
}

} // namespace

std::int32_t ShellOpen(const Platform& platform, std::u16string target, std::u16string parameters,
    WindowMode windowMode)
{
    try {
        // With folder "C:\Prog" the empty target becomes "C:\Prog\Help.txt"; with an empty folder
        // it is just "Help.txt".
        if (target.empty()) {
            const std::u16string& folder = platform.app.programFolder;
            if (!folder.empty())
                target = folder + u"\\";
            target += u"Help.txt";
        }
        const win::INT show = showCommand(windowMode);
        const std::string file = rt::toAnsi(target);
        const std::string parameterText = rt::toAnsi(parameters);
        const std::string operation = rt::toAnsi(u"open");
        // Window handle 0: the launch has no owner window.
        const win::HINSTANCE result = platform.shell.ShellExecuteA(
            0, operation.c_str(), file.c_str(), parameterText.c_str(), nullptr, show);
        return static_cast<std::int32_t>(result);
    } catch (const rt::RuntimeError& failure) {
        platform.MsgBox(failurePrompt(target, failure), forms::kMsgExclamation,
            platform.app.productName + u" - File error.");
        return 0;
    }
}

} // namespace tarnwick
