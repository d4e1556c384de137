/*
 * Drives the headless forms host for the shared forms table: each gesture becomes a direct call on
 * the form's headless view, with no event queue in between. A single journal is shared by the host
 * and the recording dialogs, so their events are logged in one order.
 */
#include "support/FormsRuntime.h"

#include "platform/testing/HeadlessFormsHost.h"
#include "platform/testing/RecordingDialogs.h"

namespace tarnwick::testing {

namespace {

class HeadlessFormsRuntime final : public FormsRuntime {
public:
    const char* name() const override { return "headless"; }
    forms::FormsHost& host() override { return m_host; }

    void click(forms::Form& form, forms::Control* control, std::int16_t button, std::int16_t shift,
        int x, int y) override
    {
        // Pixel coordinates are handed on as floats, the unit the view's press takes.
        userView(form).press(control, button, shift, static_cast<float>(x), static_cast<float>(y));
    }

    void doubleClick(forms::Form& form, forms::Control& control, int x, int y) override
    {
        const auto atX = static_cast<float>(x);
        const auto atY = static_cast<float>(y);
        // A double click is a plain press followed by one marked Double, in the order a real mouse
        // gives them.
        userView(form).press(&control, forms::kLeftButton, 0, atX, atY);
        userView(form).press(&control, forms::kLeftButton, 0, atX, atY, forms::Press::Double);
    }

    void key(forms::Form& form, std::int16_t keyCode, std::int16_t shift) override
    {
        userView(form).key(keyCode, shift);
    }

    void focus(forms::Form& form, forms::Control& control) override
    {
        userView(form).setFocus(&control);
    }
    forms::Control* focused(forms::Form& form) override { return userView(form).focus(); }
    void activateAgain(forms::Form& form) override { userView(form).activate(); }
    // Nothing is ever queued here, so there is nothing to handle.
    void settle() override { }
    forms::ScreenRect frame(forms::Form& form) override { return userView(form).frame(); }
    // The view's fixed kScreen rectangle, so the positions the tests check do not depend on a real
    // display.
    forms::ScreenRect workArea() override { return HeadlessView::kScreen; }

    forms::ScreenRect inputBoxFrame(std::optional<float> x, std::optional<float> y) override
    {
        // The recording dialogs note each input box with its frame, and the last note is the box
        // just opened.
        m_dialogs.InputBox(u"Path?", u"Title", u"", x, y);
        return m_dialogs.inputBoxes().back().frame;
    }

private:
    Journal m_journal;
    // Declared after m_journal, so the journal exists before the host and the dialogs that take
    // it.
    HeadlessFormsHost m_host { m_journal };
    RecordingDialogs m_dialogs { m_journal };
};

} // namespace

std::unique_ptr<FormsRuntime> makeHeadlessRuntime()
{
    return std::make_unique<HeadlessFormsRuntime>();
}

} // namespace tarnwick::testing
