/*
 * Builds the form design that every widget test uses, and the TestForm fixture that loads it
 * through m_host. The fixture logs, as one text line each, every event the test does not handle
 * itself, and hands those lines out through takeEvents. The design holds two command buttons, an
 * array of three options, an auto-sized link label, a timer and a hidden top-level pop-up menu,
 * all measured in twips.
 */
#include "TestForm.h"

#include "support/EventLogText.h"

#include <QCoreApplication>

namespace tarnwick::qt::testing {

namespace {

// Every button sits 120 twips from the left at 1815 x 375 twips, which is 8 px and 121 x 25 px;
// only the name, caption, top and tab index vary.
forms::ControlDesign button(std::u16string_view name, std::u16string_view caption, int top, int tab)
{
    forms::ControlDesign design;
    design.kind = forms::ControlKind::CommandButton;
    design.name = name;
    design.caption = caption;
    design.left = 120;
    design.top = top;
    design.width = 1815;
    design.height = 375;
    design.tabIndex = tab;
    return design;
}

forms::ControlDesign option(std::int16_t index, int top)
{
    // index must be 0, 1 or 2, because it picks one of the three captions.
    static constexpr std::u16string_view kCaptions[] = { u"Choice 0", u"Choice 1", u"Choice 2" };
    forms::ControlDesign design;
    design.kind = forms::ControlKind::OptionButton;
    design.name = u"optChoice";
    design.index = index;
    design.caption = kCaptions[index];
    design.left = 120;
    design.top = top;
    design.width = 1815;
    design.height = 255;
    // Tab indexes 2 to 4 follow the two buttons, and only element 2 starts selected.
    design.tabIndex = 2 + index;
    design.value = index == 2;
    return design;
}

// Three elements of one menu array sit under the List item, and only the first starts checked.
constexpr forms::MenuDesign kTypes[] = {
    { .name = u"menu_Type", .index = 0, .caption = u"Type &0", .checked = true },
    { .name = u"menu_Type", .index = 1, .caption = u"Type &1" },
    { .name = u"menu_Type", .index = 2, .caption = u"Type &2" },
};

// The "-" caption makes a separator, and Hidden starts invisible, so pop-ups leave it out until it
// is shown.
constexpr forms::MenuDesign kItems[] = {
    { .name = u"menu_About", .caption = u"&About" },
    { .name = u"menu_Bar", .caption = u"-" },
    { .name = u"menu_List", .caption = u"&List", .children = kTypes },
    { .name = u"menu_Hidden", .caption = u"Hidden", .visible = false },
};

} // namespace

forms::FormDesign testDesign()
{
    forms::FormDesign design;
    design.name = u"frmTest";
    design.caption = u"Test form";
    // 2055 x 2535 twips is a 137 x 169 px client.
    design.clientWidth = 2055;
    design.clientHeight = 2535;
    design.autoRedraw = true;
    design.controls.push_back(button(u"cmdFirst", u"&First", 120, 0));
    design.controls.push_back(button(u"cmdSecond", u"&Second", 600, 1));
    for (std::int16_t index = 0; index < 3; ++index)
        design.controls.push_back(option(index, 1080 + index * 255));

    forms::ControlDesign label;
    label.kind = forms::ControlKind::Label;
    label.name = u"labLink";
    label.caption = u"www.example.org";
    label.left = 120;
    label.top = 2040;
    label.width = 300;
    label.height = 195;
    // autoSize lets the text's own size replace the 300 x 195 twips given here.
    label.autoSize = true;
    label.transparent = true;
    label.foreColour = 0xFF0000;
    label.font = { u"MS Sans Serif", 8.25, false, true };
    label.pointer = forms::MousePointer::PointingHand;
    design.controls.push_back(label);

    forms::ControlDesign timer;
    timer.kind = forms::ControlKind::Timer;
    // No interval is set, so the timer stays quiet until a test gives it one.
    timer.name = u"timTick";
    design.controls.push_back(timer);

    design.menus.push_back(
        { .name = u"menu", .caption = u"&Menu", .visible = false, .children = kItems });
    return design;
}

// Makes sure the QApplication exists before any widget is created.
TestForm::TestForm() { qtApp(); }

TestForm::~TestForm()
{
    // The form goes first so that its windows unload. Posted deferred deletes are then delivered
    // so that no window outlives the fixture.
    m_form.reset();
    // Let the unloaded windows delete themselves.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestForm::load(const forms::FormDesign& design)
{
    using forms::Event;
    using forms::EventArgs;
    m_design = design;
    // The test's bindings are copied here, so handlers added to m_events later take effect only on
    // the next load.
    forms::FormEvents events = m_events;
    // The form's Activate and Unload are bound to logging here without the check that record
    // makes.
    events.bind(u"Form", Event::Activate, [this](EventArgs&) { m_log.push_back("Activate"); });
    events.bind(u"Form", Event::Unload, [this](EventArgs&) { m_log.push_back("Unload"); });
    // Records what no handler of the test's own serves.
    const auto record = [&](const std::u16string& source, Event event, forms::EventHandler log) {
        // Only events the test left unbound get a logging handler, so a test's own handler
        // replaces the log line rather than adding to it.
        if (!m_events.find(source, event))
            events.bind(source, event, std::move(log));
    };
    auto sources = std::vector<std::u16string> { u"Form", u"cmdFirst", u"cmdSecond", u"optChoice",
        u"labLink", u"menu_About", u"menu_Type" };
    for (const std::u16string& source : sources) {
        record(source, Event::Click, [this, source](EventArgs& click) {
            // Lines read "Click <name> <index>", where index is -1 outside a control array.
            m_log.push_back("Click " + tarnwick::testing::asciiName(source) + " "
                + std::to_string(click.index));
        });
        // Menu items raise nothing but Click.
        if (source.starts_with(u"menu"))
            continue;
        // Lines read "MouseDown <name> <index> <button> <shift> <x> <y>", with x and y written by
        // shortNumber in the form's scale.
        record(source, Event::MouseDown, [this, source](EventArgs& press) {
            m_log.push_back("MouseDown " + tarnwick::testing::asciiName(source) + " "
                + std::to_string(press.index) + " " + std::to_string(press.button) + " "
                + std::to_string(press.shift) + " " + tarnwick::testing::shortNumber(press.x) + " "
                + tarnwick::testing::shortNumber(press.y));
        });
        record(source, Event::KeyDown, [this, source](EventArgs& key) {
            m_log.push_back("KeyDown " + tarnwick::testing::asciiName(source) + " "
                + std::to_string(key.index) + " " + std::to_string(key.keyCode) + " "
                + std::to_string(key.shift));
        });
    }
    // Each timer tick logs one fixed line.
    record(u"timTick", Event::Timer, [this](EventArgs&) { m_log.push_back("Timer timTick"); });
    m_form = std::make_unique<forms::Form>(m_design, m_host, std::move(events));
    m_form->load();
}

// dynamic_cast to a reference throws std::bad_cast if the view is not a QtFormView.
QtFormView& TestForm::view() const { return dynamic_cast<QtFormView&>(*m_form->view()); }

QWidget& TestForm::widget(std::u16string_view name, std::int16_t index) const
{
    // Looks up the model control first, then asks the view for the widget it made for that
    // control.
    return *view().controlWidget(control(name, index));
}

forms::Control& TestForm::control(std::u16string_view name, std::int16_t index) const
{
    return m_form->control(name, index);
}

std::vector<std::string> TestForm::takeEvents()
{
    std::vector<std::string> events;
    // Swapping leaves m_log empty, so each call returns only the lines logged since the previous
    // call.
    events.swap(m_log);
    return events;
}

} // namespace tarnwick::qt::testing
