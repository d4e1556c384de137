/*
 * Drives the forms host's handling of keys, clicks and form lifetimes through real Windows
 * messages. Win32FormsHostKeys shows an options dialog with two options and an OK button, focuses
 * one control, posts a key to it and pumps the queue. A Recorder bound to the form's events logs
 * what each handler saw, in order, and each test compares that log with the exact sequence it
 * expects. The last two tests check that ShowModal disables its owner until the dialog unloads,
 * and that WM_CLOSE unloads and destroys the form.
 */
#include "platform/win32/forms/FormsFixture.h"

#include <string>
#include <vector>

namespace tarnwick::win32 {
namespace {

forms::FormDesign dialogDesign(bool keyPreview)
{
    // Two options with the access keys F and S, the first one checked; keyPreview decides whether
    // the form's KeyDown runs before the focused control's.
    forms::FormDesign design = optionsDialogDesign({ u"&First", u"&Second" }, 0);
    design.keyPreview = keyPreview;
    return design;
}

/// The events a dialog raised, in order, as "source:event:detail".
struct Recorder {
    std::vector<std::string> seen;
    // -1 matches no key code, so by default the preview clears nothing.
    std::int16_t clearKey = -1; // the form's preview clears this key code

    forms::FormEvents events()
    {
        using forms::Event;
        using forms::EventArgs;
        forms::FormEvents events;
        events.bind(forms::kFormEvents, Event::KeyDown, [this](EventArgs& key) {
            seen.push_back("Form:KeyDown:" + std::to_string(key.keyCode));
            // Setting keyCode to 0 uses the key up: AClearedKeyCodeIsUsedUp expects the control to
            // get no KeyDown of its own after that.
            if (key.keyCode == clearKey)
                key.keyCode = 0;
        });
        for (const char16_t* name : { u"optChoice", u"comOK" }) {
            // Both names get the same three handlers, and the first letter tells them apart in the
            // log.
            const std::string source = name[0] == u'o' ? "optChoice" : "comOK";
            // The handlers keep this, so the Recorder must outlive any form they are bound to; the
            // fixture's member does.
            events.bind(name, Event::KeyDown, [this, source](EventArgs& key) {
                seen.push_back(source + ":KeyDown:" + std::to_string(key.keyCode));
            });
            events.bind(name, Event::Click, [this, source](EventArgs& click) {
                // Click logs the control's index: -1 for comOK, and the option's position for
                // optChoice.
                seen.push_back(source + ":Click:" + std::to_string(click.index));
            });
            events.bind(name, Event::MouseDown, [this, source](EventArgs& press) {
                seen.push_back(source + ":MouseDown:" + std::to_string(press.button));
            });
        }
        return events;
    }
};

class Win32FormsHostKeys : public FormsFixture {
protected:
    forms::Form& showDialog(bool keyPreview)
    {
        // Kept in the fixture so the design outlives the form loaded from it.
        m_design = dialogDesign(keyPreview);
        forms::Form& form = load(m_design, m_recorder.events());
        form.Show();
        // Pumping after Show lets the messages queued by showing the window be handled before a
        // test posts its key.
        pump();
        return form;
    }
    HWND focusOn(forms::Form& form, std::u16string_view name, std::int16_t index = -1)
    {
        const HWND control = window(form, form.control(name, index));
        ::SetFocus(control);
        return control;
    }
    // lParam 1 is a repeat count of one. The key is posted, not sent, so it goes through the queue
    // and the loop that pump runs, as a real keystroke does.
    void press(HWND target, WPARAM key, UINT message = WM_KEYDOWN)
    {
        ::PostMessageW(target, message, key, 1);
        pump();
    }
    std::vector<std::string>& seen() { return m_recorder.seen; }
    Recorder& recorder() { return m_recorder; }

private:
    forms::FormDesign m_design;
    Recorder m_recorder;
};

TEST_F(Win32FormsHostKeys, PreviewGivesTheFormTheKeyBeforeTheControl)
{
    forms::Form& form = showDialog(true);
    press(focusOn(form, u"comOK"), 'A');
    EXPECT_EQ(seen(), (std::vector<std::string> { "Form:KeyDown:65", "comOK:KeyDown:65" }));
}

TEST_F(Win32FormsHostKeys, WithoutPreviewOnlyTheFocusedControlSeesTheKey)
{
    forms::Form& form = showDialog(false);
    press(focusOn(form, u"optChoice", 0), VK_ESCAPE);
    EXPECT_EQ(seen(), (std::vector<std::string> { "optChoice:KeyDown:27" }));
}

TEST_F(Win32FormsHostKeys, AClearedKeyCodeIsUsedUp)
{
    forms::Form& form = showDialog(true);
    recorder().clearKey = VK_RETURN;
    press(focusOn(form, u"comOK"), VK_RETURN);
    EXPECT_EQ(seen(), (std::vector<std::string> { "Form:KeyDown:13" }));
}

TEST_F(Win32FormsHostKeys, EnterOnAFocusedCommandButtonClicksIt)
{
    forms::Form& form = showDialog(false);
    press(focusOn(form, u"comOK"), VK_RETURN);
    // Enter on the focused command button raises its Click after the KeyDown, and logs no
    // MouseDown.
    EXPECT_EQ(seen(), (std::vector<std::string> { "comOK:KeyDown:13", "comOK:Click:-1" }));
}

TEST_F(Win32FormsHostKeys, ArrowKeysSelectTheNextOptionOfTheGroup)
{
    forms::Form& form = showDialog(false);
    const HWND first = focusOn(form, u"optChoice", 0);
    press(first, VK_DOWN);
    EXPECT_EQ(::GetFocus(), window(form, form.control(u"optChoice", 1)));
    EXPECT_TRUE(form.control(u"optChoice", 1).Value());
    EXPECT_FALSE(form.control(u"optChoice", 0).Value());
    // Moving to the next option checks it and raises its Click with index 1; no MouseDown is
    // logged.
    EXPECT_EQ(seen(), (std::vector<std::string> { "optChoice:KeyDown:40", "optChoice:Click:1" }))
        << "the system's own click of the option is no press of the user's";
}

TEST_F(Win32FormsHostKeys, TabLeavesTheGroupForTheNextStop)
{
    forms::Form& form = showDialog(false);
    press(focusOn(form, u"optChoice", 0), VK_TAB);
    EXPECT_EQ(::GetFocus(), window(form, form.control(u"comOK")));
    // Tab moves the focus past the rest of the group to comOK, which starts the next one, and
    // raises no KeyDown anywhere.
    EXPECT_EQ(seen(), std::vector<std::string> {}) << "Tab is no key for the handlers";
}

TEST_F(Win32FormsHostKeys, AnAccessKeyClicksItsButton)
{
    forms::Form& form = showDialog(false);
    // 'o' posted as WM_SYSCHAR must click comOK through its access key while the focus stays on
    // the first option.
    press(focusOn(form, u"optChoice", 0), 'o', WM_SYSCHAR);
    EXPECT_EQ(seen(), (std::vector<std::string> { "comOK:Click:-1" })) << "and no MouseDown";
}

using Win32FormsHost = FormsFixture;

TEST_F(Win32FormsHost, ShowModalDisablesTheOwnerAndReturnsAfterTheUnload)
{
    forms::FormDesign ownerDesign = dialogDesign(false);
    ownerDesign.name = u"frmOwner";
    forms::Form& owner = load(ownerDesign);
    owner.Show();
    const HWND ownerWindow = window(owner);

    const forms::FormDesign design = dialogDesign(false);
    // The handler reads dialog, which load assigns before ShowModal runs.
    forms::Form* dialog = nullptr;
    bool ownerEnabledMeanwhile = true;
    HWND ownerOfDialog = nullptr;
    forms::FormEvents events;
    // The Activate handler runs inside ShowModal. It records whether the owner is disabled and
    // which window owns the dialog, then unloads, which must let ShowModal return.
    events.bind(forms::kFormEvents, forms::Event::Activate, [&](forms::EventArgs&) {
        ownerEnabledMeanwhile = ::IsWindowEnabled(ownerWindow) != FALSE;
        ownerOfDialog = ::GetWindow(window(*dialog), GW_OWNER);
        dialog->Unload();
    });
    dialog = &load(design, std::move(events));
    dialog->ShowModal(owner);

    EXPECT_FALSE(dialog->isLoaded());
    EXPECT_FALSE(ownerEnabledMeanwhile);
    EXPECT_EQ(ownerOfDialog, ownerWindow);
    // Once ShowModal has returned, the owner must be enabled again.
    EXPECT_TRUE(::IsWindowEnabled(ownerWindow));
}

TEST_F(Win32FormsHost, TheCloseBoxUnloadsTheForm)
{
    const forms::FormDesign design = dialogDesign(false);
    bool unloaded = false;
    forms::FormEvents events;
    events.bind(
        forms::kFormEvents, forms::Event::Unload, [&](forms::EventArgs&) { unloaded = true; });
    forms::Form& form = load(design, std::move(events));
    form.Show();
    const HWND closing = window(form);
    ::PostMessageW(closing, WM_CLOSE, 0, 0);
    pump();
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(::IsWindow(closing));
}

} // namespace
} // namespace tarnwick::win32
