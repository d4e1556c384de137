/*
 * Answers message and input boxes from queues filled in advance, writing each call to the shared
 * journal and keeping its arguments for later checks.
 */
#include "platform/testing/RecordingDialogs.h"

#include "platform/testing/HeadlessView.h"

namespace tarnwick::testing {

std::int32_t RecordingDialogs::MsgBox(
    const std::u16string& prompt, std::int32_t style, const std::u16string& title)
{
    m_journal.add("msgbox " + narrow(title) + " | " + narrow(prompt));
    m_msgBoxes.push_back({ prompt, style, title });
    if (!m_msgBoxAnswers.empty()) {
        const std::int32_t answer = m_msgBoxAnswers.front();
        m_msgBoxAnswers.pop_front();
        return answer;
    }
    // With nothing queued, a box whose low three style bits say Yes/No answers No, and every other
    // box answers OK.
    return (style & 7) == forms::kMsgYesNo ? forms::kAnswerNo : forms::kAnswerOk;
}

std::u16string RecordingDialogs::InputBox(const std::u16string& prompt, const std::u16string& title,
    const std::u16string& defaultText, std::optional<float> x, std::optional<float> y)
{
    m_journal.add("inputbox " + narrow(title));
    // The place is worked out the way the real box would be placed on the headless screen, and it
    // is stored with the call so a test can check it.
    const forms::ScreenPoint topLeft
        = forms::inputBoxTopLeft(x, y, forms::ScreenScale(), kInputBoxSize, HeadlessView::kScreen);
    m_inputBoxes.push_back({ prompt, title, defaultText, x, y,
        { topLeft.x, topLeft.y, kInputBoxSize.width, kInputBoxSize.height } });
    // With nothing queued the box returns empty text, which stands for Cancel.
    if (m_inputAnswers.empty())
        return {};
    std::u16string answer = std::move(m_inputAnswers.front());
    m_inputAnswers.pop_front();
    return answer;
}

void RecordingDialogs::Beep()
{
    m_journal.add("beep");
    ++m_beeps;
}

} // namespace tarnwick::testing
