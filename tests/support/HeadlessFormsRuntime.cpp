#include "support/FormsRuntime.h"

#include "platform/testing/HeadlessFormsHost.h"
#include "platform/testing/RecordingDialogs.h"

#include <map>

namespace tarnwick::testing {

namespace {

// The headless runtime as the handler tests drove it so far: each gesture raised the event
// the test wanted by its name, a click selecting an option by hand first.
class HeadlessFormsRuntime final : public FormsRuntime {
public:
    const char* name() const override { return "headless"; }
    forms::FormsHost& host() override { return m_host; }
    forms::Dialogs& dialogs() override { return m_dialogs; }

    void click(forms::Form& form, forms::Control* control, std::int16_t button, std::int16_t shift,
        int x, int y) override
    {
        const float twipsX = form.fromTwips(static_cast<float>(x * forms::kTwipsPerPixel));
        const float twipsY = form.fromTwips(static_cast<float>(y * forms::kTwipsPerPixel));
        if (!control) {
            form.raiseMouseDown(forms::kFormEvents, -1, button, shift, twipsX, twipsY);
            return;
        }
        form.raiseMouseDown(control->name(), control->index(), button, shift, twipsX, twipsY);
        if (button != forms::kLeftButton)
            return;
        if (control->kind() == forms::ControlKind::OptionButton)
            control->setValue(true);
        form.raiseClick(control->name(), control->index());
    }

    void key(forms::Form& form, std::int16_t keyCode, std::int16_t shift) override
    {
        forms::Control* control = focused(form);
        if (control)
            form.raiseKeyDown(control->name(), control->index(), keyCode, shift);
        else
            form.raiseKeyDown(forms::kFormEvents, -1, keyCode, shift);
    }

    void focus(forms::Form& form, forms::Control& control) override { m_focus[&form] = &control; }
    forms::Control* focused(forms::Form& form) override
    {
        auto found = m_focus.find(&form);
        return found == m_focus.end() ? nullptr : found->second;
    }
    void activateAgain(forms::Form&) override { }
    void settle() override { }
    WindowFrame frame(forms::Form&) override { return {}; }
    WindowFrame workArea() override { return { 0, 0, 1024, 768 }; }
    WindowFrame inputBoxFrame(std::optional<float> x, std::optional<float> y) override
    {
        m_dialogs.InputBox(u"Path?", u"Title", u"", x, y);
        return {};
    }

private:
    Journal m_journal;
    HeadlessFormsHost m_host { m_journal };
    RecordingDialogs m_dialogs { m_journal };
    std::map<forms::Form*, forms::Control*> m_focus;
};

} // namespace

std::unique_ptr<FormsRuntime> makeHeadlessRuntime()
{
    return std::make_unique<HeadlessFormsRuntime>();
}

} // namespace tarnwick::testing
