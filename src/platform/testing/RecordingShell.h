#pragma once

#include "platform/runtime/RuntimeError.h"
#include "platform/testing/Journal.h"
#include "platform/winapi/Shell.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct ShellCall {
    win::HWND owner = 0;
    std::string operation;
    std::string file;
    std::string parameters;
    std::optional<std::string> directory; // nullopt: a null pointer was passed
    win::INT showCommand = 0;
};

/// Records each launch and answers with the next queued result (42 when none is queued),
/// or raises a queued run-time failure.
class RecordingShell final : public win::Shell {
public:
    explicit RecordingShell(Journal& journal)
        : m_journal(journal)
    {
    }

    win::HINSTANCE ShellExecuteA(win::HWND owner, const char* operation, const char* file,
        const char* parameters, const char* directory, win::INT showCommand) override;

    void answerNext(win::HINSTANCE result) { m_answers.push_back(result); }
    void answerAlways(win::HINSTANCE result) { m_default = result; }
    void failNext(rt::RuntimeError failure) { m_failure = std::move(failure); }

    const std::vector<ShellCall>& calls() const { return m_calls; }

private:
    Journal& m_journal;
    std::vector<ShellCall> m_calls;
    std::deque<win::HINSTANCE> m_answers;
    win::HINSTANCE m_default = 42;
    std::optional<rt::RuntimeError> m_failure;
};

} // namespace tarnwick::testing
