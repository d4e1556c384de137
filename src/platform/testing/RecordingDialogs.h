#pragma once

#include "platform/forms/Dialogs.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/testing/Journal.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct MsgBoxCall {
    std::u16string prompt;
    std::int32_t style = 0;
    std::u16string title;
};

struct InputBoxCall {
    std::u16string prompt;
    std::u16string title;
    std::u16string defaultText;
    std::optional<float> x;
    std::optional<float> y;
    forms::ScreenRect frame; // where the box stood on the headless screen
};

/// Message and input boxes answered in advance, and beeps counted; nothing blocks.
class RecordingDialogs final : public forms::Dialogs {
public:
    explicit RecordingDialogs(Journal& journal)
        : m_journal(journal)
    {
    }

    std::int32_t MsgBox(
        const std::u16string& prompt, std::int32_t style, const std::u16string& title) override;
    std::u16string InputBox(const std::u16string& prompt, const std::u16string& title,
        const std::u16string& defaultText, std::optional<float> x, std::optional<float> y) override;
    void Beep() override;

    // The classic input box's size with its frame, in pixels.
    static constexpr forms::ScreenSize kInputBoxSize { 361, 157 };

    // The button the next message box answers with (default: OK, or No for Yes/No boxes).
    void answerNextMsgBox(std::int32_t button) { m_msgBoxAnswers.push_back(button); }
    // The text the next input box answers with ("" is Cancel).
    void answerNextInputBox(std::u16string text) { m_inputAnswers.push_back(std::move(text)); }

    const std::vector<MsgBoxCall>& msgBoxes() const { return m_msgBoxes; }
    const std::vector<InputBoxCall>& inputBoxes() const { return m_inputBoxes; }
    int beeps() const { return m_beeps; }

private:
    Journal& m_journal;
    std::vector<MsgBoxCall> m_msgBoxes;
    std::vector<InputBoxCall> m_inputBoxes;
    std::deque<std::int32_t> m_msgBoxAnswers;
    std::deque<std::u16string> m_inputAnswers;
    int m_beeps = 0;
};

} // namespace tarnwick::testing
