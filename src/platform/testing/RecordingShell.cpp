/*
 * Logs each launch request and answers it with a queued failure first, then a queued handle, then
 * the standing default.
 */
#include "platform/testing/RecordingShell.h"

namespace tarnwick::testing {

win::HINSTANCE RecordingShell::ShellExecuteA(win::HWND owner, const char* operation,
    const char* file, const char* parameters, const char* directory, win::INT showCommand)
{
    // Null strings are stored as empty, except the directory, whose null becomes nullopt so a test
    // can tell it apart from an empty path.
    ShellCall call { owner, operation ? operation : "", file ? file : "",
        parameters ? parameters : "",
        directory ? std::optional<std::string>(directory) : std::nullopt, showCommand };
    m_journal.add("shell " + call.file + " | " + call.parameters);
    m_calls.push_back(call);
    if (m_failure) {
        // The failure fires once: it is cleared before the throw, so the next call answers
        // normally, and this call is already logged.
        rt::RuntimeError failure = *m_failure;
        m_failure.reset();
        throw failure;
    }
    if (m_answers.empty())
        return m_default;
    const win::HINSTANCE answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace tarnwick::testing
