/*
 * Runs a table of form-behaviour rules on both the native and the headless forms runtime. Each Row
 * has a setup that may edit the rulesDesign copy and a Rig, an act that drives a Session through
 * the runtime, and the log it expects. Session builds the form with handlers for Activate,
 * MouseDown, Click and KeyDown on the form and on the designed controls, each appending a line to
 * its log, while the note methods append focus, selection and window position. The parameterised
 * test makes a fresh runtime and Session per row and compares the log taken before the Session
 * unloads its forms.
 */
#include "support/EventLogText.h"
#include "support/FormsRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// What a click, a key, a press or a show does to a form, written once and run against every
// forms runtime: each row drives a fresh form as a user would and compares what its handlers
// saw, and where the focus and the window went, with what the rule says.
namespace tarnwick::testing {
namespace {

using forms::ControlDesign;
using forms::ControlKind;
using forms::FormDesign;
using forms::kKeyEnter;
using forms::kKeyEscape;
using forms::kKeyPause;
using forms::kKeySpace;
using forms::kKeyTab;
using forms::kLeftButton;
using forms::kMiddleButton;
using forms::kRightButton;
using forms::kShiftMask;
// Every runtime here runs at 96 dots per inch.
using forms::kTwipsPerPixel;
using forms::ScreenRect;
using forms::StartUpPosition;

// Builds one control whose caption is its own name, so a design needs only kind, name, place in
// twips and tab index.
ControlDesign control(ControlKind kind, std::u16string_view name, int left, int top, int width,
    int height, int tabIndex)
{
    ControlDesign design;
    design.kind = kind;
    design.name = name;
    design.caption = name;
    design.left = left;
    design.top = top;
    design.width = width;
    design.height = height;
    design.tabIndex = tabIndex;
    return design;
}

// A dialog of 200 x 160 pixels with every kind of control the rules speak of, in this tab
// order: a button, a group of three options with the last one selected, another button; and
// a label, which takes no focus.
FormDesign rulesDesign()
{
    FormDesign design;
    design.name = u"frmRules";
    design.caption = u"Rules";
    design.clientWidth = 3000;
    design.clientHeight = 2400;
    design.controls.push_back(
        control(ControlKind::CommandButton, u"cmdFirst", 120, 120, 1500, 375, 0));
    for (std::int16_t index = 0; index < 3; ++index) {
        ControlDesign option = control(
            ControlKind::OptionButton, u"optChoice", 120, 600 + 300 * index, 1800, 255, 1 + index);
        option.index = index;
        option.value = index == 2;
        design.controls.push_back(option);
    }
    design.controls.push_back(
        control(ControlKind::CommandButton, u"comOK", 1800, 1800, 975, 375, 4));
    // Tab index -1 keeps the label out of the tab order.
    design.controls.push_back(control(ControlKind::Label, u"labNote", 2100, 120, 600, 195, -1));
    return design;
}

// The name must exist in the design: the found iterator is dereferenced without a check.
ControlDesign& named(FormDesign& design, std::u16string_view name)
{
    return *std::find_if(design.controls.begin(), design.controls.end(),
        [name](const ControlDesign& control) { return control.name == name; });
}

// Formats a pixel position as the "at left,top" text used in logs and expected rows.
std::string at(int left, int top)
{
    return "at " + std::to_string(left) + "," + std::to_string(top);
}

/// What a row changes besides the design.
struct Rig {
    std::int16_t formClears = 0; // the form's KeyDown handler sets this key code to 0
    std::int16_t okClears = 0; // comOK's KeyDown handler sets this key code to 0
    // When set, the Activate handler logs each time it runs, so a row can count activations.
    bool logActivate = false;
};

/// One row's form on one runtime, with every handler writing down what it saw.
class Session {
public:
    using Setup = std::function<void(FormDesign&, Rig&)>;

    Session(FormsRuntime& runtime, const Setup& setup)
        : m_runtime(runtime)
        , m_design(rulesDesign())
    {
        // Setup runs before the form exists, so its design edits and the Rig's key codes are in
        // place when events() binds the handlers.
        if (setup)
            setup(m_design, m_rig);
        m_form = std::make_unique<forms::Form>(m_design, runtime.host(), events());
        m_form->load();
    }

    ~Session()
    {
        // The form is unloaded first, then any owner from showModalOver, and settle lets the
        // runtime finish before it is destroyed.
        m_form->Unload();
        if (m_owner)
            m_owner->Unload();
        m_runtime.settle();
    }

    // Lines in the order the handlers and note methods wrote them.
    std::vector<std::string> log;

    forms::Form& form() { return *m_form; }

    void show()
    {
        m_form->Show();
        // Settling after Show lets the runtime deliver pending activation and focus before the
        // row's next step.
        m_runtime.settle();
    }

    // Positions are pixels within the control. The defaults 4,3 log as 60 45 in twips, and on a
    // disabled cmdFirst at 120,120 twips they log as 180 165 on the form.
    void click(std::u16string_view name, std::int16_t index, std::int16_t button,
        std::int16_t shift = 0, int x = 4, int y = 3)
    {
        m_runtime.click(*m_form, &m_form->control(name, index), button, shift, x, y);
    }
    void clickBackground(std::int16_t button, int x, int y)
    {
        // A null control sends the press to the background.
        m_runtime.click(*m_form, nullptr, button, 0, x, y);
    }
    void doubleClick(std::u16string_view name, int x, int y)
    {
        m_runtime.doubleClick(*m_form, m_form->control(name), x, y);
    }
    void key(std::int16_t keyCode, std::int16_t shift = 0)
    {
        m_runtime.key(*m_form, keyCode, shift);
    }
    void focus(std::u16string_view name, std::int16_t index = -1)
    {
        // Index -1 names a control that is not an option group member.
        m_runtime.focus(*m_form, m_form->control(name, index));
    }
    void activateAgain() { m_runtime.activateAgain(*m_form); }

    void noteFocus()
    {
        const forms::Control* focus = m_runtime.focused(*m_form);
        // Logs "focus none" when the runtime reports no focused control.
        log.push_back(focus ? "focus " + controlName(*focus) : "focus none");
    }
    void noteSelected() { log.push_back("selected " + selectedOption()); }
    void notePosition()
    {
        // The frame is in pixels; a Manual form at Left 1500 and Top 750 twips logs "at 100,50".
        const ScreenRect frame = m_runtime.frame(*m_form);
        log.push_back(at(frame.left, frame.top));
    }

    /// Shows the form modally over an owner shown with its top-left corner at `ownerAt`
    /// (pixels), or over a loaded owner that is not shown; notes where the form stood when it
    /// was activated, and unloads it there.
    void showModalOver(std::optional<std::pair<int, int>> ownerAt)
    {
        m_ownerDesign = rulesDesign();
        m_ownerDesign.name = u"frmOwner";
        // Manual makes the owner stand where setLeft and setTop put it, converted below from
        // pixels to twips.
        m_ownerDesign.startUpPosition = StartUpPosition::Manual;
        m_owner
            = std::make_unique<forms::Form>(m_ownerDesign, m_runtime.host(), forms::FormEvents {});
        m_owner->load();
        if (ownerAt) {
            m_owner->setLeft(static_cast<float>(ownerAt->first * kTwipsPerPixel));
            m_owner->setTop(static_cast<float>(ownerAt->second * kTwipsPerPixel));
            m_owner->Show();
            m_runtime.settle();
        }
        // Runs from the modal form's Activate handler, so the place is judged once the form is up;
        // a shown owner is the area to centre on, otherwise the screen's free area is.
        m_onActivate = [this, shown = ownerAt.has_value()] {
            notePlace(m_runtime.frame(*m_form),
                shown ? m_runtime.frame(*m_owner) : m_runtime.workArea(),
                shown ? "the owner" : "the screen");
            m_form->Unload();
        };
        // The owner made above is unloaded by the destructor.
        m_form->ShowModal(*m_owner);
        m_runtime.settle();
    }

    void noteInputBox(std::optional<float> x, std::optional<float> y)
    {
        // With both coordinates the box stands at them, so 1500 and 3000 twips log "at 100,200";
        // otherwise it must centre on the screen.
        const ScreenRect frame = m_runtime.inputBoxFrame(x, y);
        if (x && y)
            log.push_back(at(frame.left, frame.top));
        else
            notePlace(frame, m_runtime.workArea(), "the screen");
    }

    // Centres on the screen's free area itself.
    void notePlace(const ScreenRect& frame, const char* what)
    {
        notePlace(frame, m_runtime.workArea(), what);
    }

    ScreenRect frame() { return m_runtime.frame(*m_form); }
    ScreenRect workArea() { return m_runtime.workArea(); }

private:
    // Centred on `area` and moved only as far as the screen's free area needs; a pixel of
    // rounding either way is allowed.
    void notePlace(const ScreenRect& frame, const ScreenRect& area, const char* what)
    {
        const ScreenRect screen = m_runtime.workArea();
        int left = area.left + (area.width - frame.width) / 2;
        int top = area.top + (area.height - frame.height) / 2;
        left = std::clamp(
            left, screen.left, std::max(screen.left, screen.left + screen.width - frame.width));
        top = std::clamp(
            top, screen.top, std::max(screen.top, screen.top + screen.height - frame.height));
        if (frame.width > 0 && std::abs(frame.left - left) <= 1 && std::abs(frame.top - top) <= 1)
            log.push_back(std::string("centred on ") + what);
        else
            log.push_back(at(frame.left, frame.top) + " " + std::to_string(frame.width) + "x"
                + std::to_string(frame.height) + ", not centred on " + what + " (" + at(left, top)
                + ")");
    }

    // Adds the index only for array members, giving names such as "optChoice 2".
    std::string controlName(const forms::Control& control) const
    {
        return testing::asciiName(control.name())
            + (control.index() >= 0 ? " " + std::to_string(control.index()) : "");
    }

    // Reports the first selected option of the three, or "none".
    std::string selectedOption() const
    {
        for (std::int16_t index = 0; index < 3; ++index) {
            if (m_form->control(u"optChoice", index).Value())
                return std::to_string(index);
        }
        return "none";
    }

    forms::FormEvents events()
    {
        forms::FormEvents events;
        // Besides logging, the Activate handler runs m_onActivate when showModalOver has set it.
        events.bind(forms::kFormEvents, forms::Event::Activate, [this](forms::EventArgs&) {
            if (m_rig.logActivate)
                log.push_back("Activate");
            if (m_onActivate)
                m_onActivate();
        });
        // The form is bound as if it were a command button so it gets MouseDown and KeyDown;
        // bindInput gives it no Click.
        bindInput(events, forms::kFormEvents, ControlKind::CommandButton);
        for (const ControlDesign& control : m_design.controls)
            bindInput(events, control.name, control.kind);
        return events;
    }

    // Every source logs MouseDown with index, button, shift and coordinates. Controls also log
    // Click, options with the selection seen at that moment, which shows a click selects before it
    // is raised.
    void bindInput(forms::FormEvents& events, std::u16string_view source, ControlKind kind)
    {
        const std::string name = testing::asciiName(source);
        const bool form = source == forms::kFormEvents;
        events.bind(source, forms::Event::MouseDown, [this, name](forms::EventArgs& press) {
            log.push_back("MouseDown " + name + " " + std::to_string(press.index) + " "
                + std::to_string(press.button) + " " + std::to_string(press.shift) + " "
                + testing::shortNumber(press.x) + " " + testing::shortNumber(press.y));
        });
        if (!form) {
            events.bind(source, forms::Event::Click, [this, name, kind](forms::EventArgs& click) {
                std::string line = "Click " + name + " " + std::to_string(click.index);
                if (kind == ControlKind::OptionButton)
                    line += " selected " + selectedOption();
                log.push_back(line);
            });
        }
        // Labels take no focus, so they get no KeyDown handler.
        if (kind == ControlKind::Label)
            return;
        // The key code to clear is fixed at binding time; only the form and comOK can clear one.
        const std::int16_t clears
            = form ? m_rig.formClears : (name == "comOK" ? m_rig.okClears : 0);
        events.bind(source, forms::Event::KeyDown, [this, name, clears](forms::EventArgs& key) {
            log.push_back("KeyDown " + name + " " + std::to_string(key.index) + " "
                + std::to_string(key.keyCode) + " " + std::to_string(key.shift));
            // Setting the code to 0 is how a handler uses a key up, so the runtime neither passes
            // it on nor acts on it.
            if (clears != 0 && key.keyCode == clears)
                key.keyCode = 0;
        });
    }

    FormsRuntime& m_runtime;
    FormDesign m_design;
    FormDesign m_ownerDesign;
    Rig m_rig;
    std::unique_ptr<forms::Form> m_form;
    std::unique_ptr<forms::Form> m_owner;
    std::function<void()> m_onActivate;
};

// One rule: id names the test case, rule is printed on failure, and setup may be null.
struct Row {
    const char* id;
    const char* rule;
    Session::Setup setup;
    std::function<void(Session&)> act;
    std::vector<std::string> expected;
};

// clang-format off
const std::vector<Row>& rows()
{
    // Built once and shared by test registration and every test run.
    static const std::vector<Row> table {
        // A click on an option button.
        { "OptionClickSelectsThenClicks",
            "a left click on an option selects it, then raises its Click, and gives it the focus",
            nullptr,
            [](Session& s) { s.show(); s.click(u"optChoice", 0, kLeftButton); s.noteSelected(); s.noteFocus(); },
            { "MouseDown optChoice 0 1 0 60 45", "Click optChoice 0 selected 0", "selected 0",
                "focus optChoice 0" } },
        { "OptionRightPressNeitherSelectsNorClicks",
            "a right press on an option raises MouseDown only: the selection stays",
            nullptr,
            [](Session& s) { s.show(); s.click(u"optChoice", 0, kRightButton); s.noteSelected(); },
            { "MouseDown optChoice 0 2 0 60 45", "selected 2" } },

        // Key routing.
        { "PreviewSeesTheKeyFirst",
            "with key preview the form sees a key before the focused control",
            [](FormDesign& d, Rig&) { d.keyPreview = true; },
            [](Session& s) { s.show(); s.focus(u"comOK"); s.key('A'); },
            { "KeyDown Form -1 65 0", "KeyDown comOK -1 65 0" } },
        { "WithoutPreviewOnlyTheControlSeesTheKey",
            "without key preview only the focused control sees a key",
            nullptr,
            [](Session& s) { s.show(); s.focus(u"optChoice", 2); s.key(kKeyEscape); },
            { "KeyDown optChoice 2 27 0" } },
        { "KeyClearedByThePreviewIsUsedUp",
            "a key code the form's preview sets to 0 goes no further: the control does not see it and Enter clicks nothing",
            [](FormDesign& d, Rig& r) { d.keyPreview = true; r.formClears = kKeyEnter; },
            [](Session& s) { s.show(); s.focus(u"comOK"); s.key(kKeyEnter); },
            { "KeyDown Form -1 13 0" } },
        { "KeyClearedByTheControlIsUsedUp",
            "a key code the control's handler sets to 0 goes no further: Space presses nothing",
            [](FormDesign&, Rig& r) { r.okClears = kKeySpace; },
            [](Session& s) { s.show(); s.focus(u"comOK"); s.key(kKeySpace); },
            { "KeyDown comOK -1 32 0" } },
        { "SpacePressesTheFocusedButton",
            "Space that no handler used up presses the focused button",
            nullptr,
            [](Session& s) { s.show(); s.focus(u"comOK"); s.key(kKeySpace); },
            { "KeyDown comOK -1 32 0", "Click comOK -1" } },
        { "EnterClicksTheFocusedCommandButton",
            "Enter clicks the focused command button, and nothing else; on an option it is only a key",
            nullptr,
            [](Session& s) { s.show(); s.focus(u"comOK"); s.key(kKeyEnter); s.focus(u"optChoice", 2); s.key(kKeyEnter); },
            { "KeyDown comOK -1 13 0", "Click comOK -1", "KeyDown optChoice 2 13 0" } },
        { "TheFormHasTheKeysWhenNoControlTakesTheFocus",
            "when no control takes the focus, the form has it and sees the keys",
            [](FormDesign& d, Rig&) { for (ControlDesign& c : d.controls) c.tabIndex = -1; },
            [](Session& s) { s.show(); s.noteFocus(); s.key(kKeyPause); },
            { "focus none", "KeyDown Form -1 19 0" } },

        // Mouse presses.
        { "LeftClickPressesACommandButton",
            "a left click on a command button raises MouseDown, then Click, and gives it the focus",
            nullptr,
            [](Session& s) { s.show(); s.focus(u"comOK"); s.click(u"cmdFirst", -1, kLeftButton); s.noteFocus(); },
            { "MouseDown cmdFirst -1 1 0 60 45", "Click cmdFirst -1", "focus cmdFirst" } },
        { "OnlyTheLeftButtonPressesAButton",
            "a right or middle press on a command button raises MouseDown only and leaves the focus where it was",
            nullptr,
            [](Session& s) {
                s.show(); s.focus(u"comOK");
                // The right press carries the shift mask and logs shift 1, the middle button logs
                // as 4, and neither moves the focus from comOK.
                s.click(u"cmdFirst", -1, kRightButton, kShiftMask); s.click(u"cmdFirst", -1, kMiddleButton);
                s.noteFocus();
            },
            { "MouseDown cmdFirst -1 2 1 60 45", "MouseDown cmdFirst -1 4 0 60 45", "focus comOK" } },
        { "BackgroundPressesAreTheFormsInItsScale",
            "a press on the background is the form's, in the form's scale",
            nullptr,
            [](Session& s) {
                // The same point, 50,150 pixels, logs as 750,2250 in twips, then as 50,150 once
                // the form's scale is pixels.
                s.show(); s.clickBackground(kRightButton, 50, 150);
                s.form().setScaleMode(forms::ScaleMode::Pixels); s.clickBackground(kLeftButton, 50, 150);
            },
            { "MouseDown Form -1 2 0 750 2250", "MouseDown Form -1 1 0 50 150" } },
        { "DisabledControlPressesAreTheForms",
            "a press on a disabled control is the form's, where it lies on the form",
            [](FormDesign& d, Rig&) { named(d, u"cmdFirst").enabled = false; },
            [](Session& s) { s.show(); s.click(u"cmdFirst", -1, kRightButton); s.click(u"cmdFirst", -1, kLeftButton); },
            { "MouseDown Form -1 2 0 180 165", "MouseDown Form -1 1 0 180 165" } },
        { "LabelClicksOnTheLeftButtonOnly",
            "a left click on a label raises MouseDown, then Click; a right press only MouseDown",
            nullptr,
            [](Session& s) {
                // Presses at 2,2 pixels log as 30,30 twips.
                s.show(); s.click(u"labNote", -1, kLeftButton, 0, 2, 2); s.click(u"labNote", -1, kRightButton, 0, 2, 2);
            },
            { "MouseDown labNote -1 1 0 30 30", "Click labNote -1", "MouseDown labNote -1 2 0 30 30" } },

        { "DoubleClicksPressButtonsTwiceAndClickLabelsOnce",
            "a double click presses a command button twice, but clicks a label once",
            nullptr,
            [](Session& s) { s.show(); s.doubleClick(u"comOK", 4, 3); s.doubleClick(u"labNote", 2, 2); },
            { "MouseDown comOK -1 1 0 60 45", "Click comOK -1", "MouseDown comOK -1 1 0 60 45",
                "Click comOK -1", "MouseDown labNote -1 1 0 30 30", "Click labNote -1",
                "MouseDown labNote -1 1 0 30 30" } },

        // Activate.
        { "ActivateOncePerShow",
            "Activate is raised once per show, however often the window is activated or shown again",
            [](FormDesign&, Rig& r) { r.logActivate = true; },
            [](Session& s) { s.show(); s.activateAgain(); s.show(); s.activateAgain(); },
            { "Activate" } },

        // The start-up position.
        { "ManualStandsAtLeftAndTop",
            "a form whose start-up position is Manual stands at its Left and Top",
            [](FormDesign& d, Rig&) { d.startUpPosition = StartUpPosition::Manual; },
            [](Session& s) { s.form().setLeft(1500); s.form().setTop(750); s.show(); s.notePosition(); },
            { "at 100,50" } },
        { "CenterScreenCentresOnTheScreen",
            "a CenterScreen form centres on the screen's free area",
            [](FormDesign& d, Rig&) { d.startUpPosition = StartUpPosition::CenterScreen; },
            [](Session& s) { s.show(); s.notePlace(s.frame(), "the screen"); },
            { "centred on the screen" } },
        { "CenterOwnerCentresOnTheOwner",
            "a CenterOwner form shown modally centres on its owner, and is activated once",
            [](FormDesign& d, Rig& r) { d.startUpPosition = StartUpPosition::CenterOwner; r.logActivate = true; },
            [](Session& s) { s.showModalOver(std::make_pair(300, 200)); },
            { "Activate", "centred on the owner" } },
        { "CenterOwnerStaysOnTheScreen",
            "a CenterOwner form over an owner at the screen's corner moves only as far as the screen needs",
            [](FormDesign& d, Rig&) { d.startUpPosition = StartUpPosition::CenterOwner; },
            [](Session& s) {
                // The owner stands 60 pixels from the free area's bottom-right corner, so centring
                // on it would overflow and notePlace expects the form clamped onto the screen.
                const ScreenRect screen = s.workArea();
                s.showModalOver(std::make_pair(screen.left + screen.width - 60, screen.top + screen.height - 60));
            },
            { "centred on the owner" } },
        { "CenterOwnerWithoutAShownOwnerCentresOnTheScreen",
            "a CenterOwner form whose owner is not on the screen centres on the screen",
            [](FormDesign& d, Rig&) { d.startUpPosition = StartUpPosition::CenterOwner; },
            [](Session& s) { s.showModalOver(std::nullopt); },
            { "centred on the screen" } },
        { "InputBoxStandsWhereItsTwipsPutIt",
            "the input box given x and y stands with its top-left corner there",
            nullptr,
            [](Session& s) { s.show(); s.noteInputBox(1500.0f, 3000.0f); },
            { "at 100,200" } },
        { "InputBoxWithoutAPlaceIsCentred",
            "the input box given no place centres on the screen",
            nullptr,
            [](Session& s) { s.show(); s.noteInputBox(std::nullopt, std::nullopt); },
            { "centred on the screen" } },

        // The tab order and the focus.
        { "TabWalksTheStopsInTabOrder",
            "showing focuses the first stop; Tab and Shift+Tab walk the stops by tab index, into the option group at its selected option, past the label and round; no handler sees Tab",
            nullptr,
            [](Session& s) {
                // Once shown, the focus is on cmdFirst; Tab goes to the selected optChoice 2,
                // comOK and round to cmdFirst, then Shift+Tab back to comOK and optChoice 2, never
                // to the label.
                s.show(); s.noteFocus();
                for (int step = 0; step < 3; ++step) { s.key(kKeyTab); s.noteFocus(); }
                for (int step = 0; step < 2; ++step) { s.key(kKeyTab, kShiftMask); s.noteFocus(); }
            },
            { "focus cmdFirst", "focus optChoice 2", "focus comOK", "focus cmdFirst", "focus comOK",
                "focus optChoice 2" } },
        { "TabIndexesNotTheDesignOrderDecide",
            "the tab indexes decide the order, not the order of the design",
            [](FormDesign& d, Rig&) { named(d, u"cmdFirst").tabIndex = 4; named(d, u"comOK").tabIndex = 0; },
            [](Session& s) { s.show(); s.noteFocus(); s.key(kKeyTab); s.noteFocus(); s.key(kKeyTab); s.noteFocus(); },
            { "focus comOK", "focus optChoice 2", "focus cmdFirst" } },
        { "ShowingFocusesTheSelectedOptionOfAFirstGroup",
            "when the options are the first stop, showing focuses the selected one",
            [](FormDesign& d, Rig&) { named(d, u"cmdFirst").tabIndex = 5; },
            [](Session& s) { s.show(); s.noteFocus(); },
            { "focus optChoice 2" } },
    };
    return table;
}
// clang-format on

std::string caseName(bool native, std::size_t row)
{
    // Gives names such as "headless_ActivateOncePerShow"; the native prefix comes from
    // nativeRuntimeName.
    return std::string(native ? nativeRuntimeName() : "headless") + "_" + rows()[row].id;
}

// Parameters: whether to use the native runtime, and the row index.
class FormsBehaviour : public ::testing::TestWithParam<std::tuple<bool, std::size_t>> {
protected:
    static std::unique_ptr<FormsRuntime> runtime()
    {
        // A new runtime for each call.
        return std::get<0>(GetParam()) ? makeNativeRuntime() : makeHeadlessRuntime();
    }
};

TEST_P(FormsBehaviour, FollowsTheRule)
{
    const Row& row = rows()[std::get<1>(GetParam())];
    const std::unique_ptr<FormsRuntime> forms = runtime();
    std::vector<std::string> seen;
    {
        Session session(*forms, row.setup);
        row.act(session);
        // The log is copied inside this block, so lines written while the destructor unloads the
        // forms are not compared.
        seen = session.log;
    }
    EXPECT_EQ(seen, row.expected) << forms->name() << ": " << row.rule;
}

// Every row runs once on each runtime; the range ends at the table's size.
INSTANTIATE_TEST_SUITE_P(Rules, FormsBehaviour,
    ::testing::Combine(::testing::Bool(), ::testing::Range<std::size_t>(0, rows().size())),
    [](const ::testing::TestParamInfo<std::tuple<bool, std::size_t>>& info) {
        return caseName(std::get<0>(info.param), std::get<1>(info.param));
    });

} // namespace
} // namespace tarnwick::testing
