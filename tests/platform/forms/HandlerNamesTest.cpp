/*
 * Checks that a form raises and binds only the events its design has. A table of sources and
 * events is run through designRaises against one small design. Two death tests show that a debug
 * build stops when a handler is bound to, or an event is raised on, a name the design lacks. The
 * messages name the form, then the source and event joined by an underscore.
 */
#include "platform/forms/HandlerNames.h"
#include "platform/forms/Form.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace tarnwick::forms {
namespace {

// Builds a form with three controls, the first left at the default kind, and one item under a
// top-level menu; the rows below depend on these exact names.
FormDesign namedDesign()
{
    FormDesign design;
    design.name = u"frmNames";
    ControlDesign ok;
    ok.name = u"comOK";
    ControlDesign link;
    link.kind = ControlKind::Label;
    link.name = u"labLink";
    ControlDesign timer;
    timer.kind = ControlKind::Timer;
    timer.name = u"timTick";
    design.controls = { ok, link, timer };
    static constexpr MenuDesign kItems[] = { { .name = u"menu_About" } };
    design.menus.push_back({ .name = u"menu", .children = kItems });
    return design;
}

TEST(HandlerNames, OnlyWhatTheDesignHasRaisesAnEvent)
{
    struct Row {
        const char16_t* source;
        Event event;
        bool raises;
    };
    // The form raises its own events but not Timer. Each control raises only what its kind offers.
    // Names are matched case by case, so comOk raises nothing although comOK does.
    const Row rows[] = {
        { u"Form", Event::Load, true },
        { u"Form", Event::Activate, true },
        { u"Form", Event::Unload, true },
        { u"Form", Event::Click, true },
        { u"Form", Event::KeyDown, true },
        { u"Form", Event::MouseDown, true },
        { u"Form", Event::Timer, false },
        { u"comOK", Event::Click, true },
        { u"comOK", Event::Load, false },
        { u"comOk", Event::Click, false },
        { u"labLink", Event::MouseDown, true },
        { u"menu_About", Event::Click, true },
        { u"menu_About", Event::KeyDown, false },
        { u"timTick", Event::Timer, true },
        { u"timTick", Event::Click, false },
        { u"comOK", Event::Timer, false },
    };
    const FormDesign design = namedDesign();
    for (const Row& row : rows) {
        // A failing row prints the handler's name, such as comOk_Click.
        EXPECT_EQ(designRaises(design, row.source, row.event), row.raises) << testing::narrow(
            row.source) << "_" << testing::narrow(std::u16string(eventName(row.event)));
    }
}

TEST(HandlerNamesDeathTest, AMisspeltBindingStopsTheLoadOfADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds check the names";
#else
    testing::TestPlatform test;
    const FormDesign design = namedDesign();
    FormEvents events;
    events.bind(u"comOK", Event::Click, [](EventArgs&) {});
    // This binding differs from the first only in case, which is what the check on load must
    // catch.
    events.bind(u"comOk", Event::Click, [](EventArgs&) {});
    Form form(design, test.forms, std::move(events));
    EXPECT_DEATH(
        form.load(), "frmNames binds a handler to comOk_Click, which its design does not have");
#endif
}

TEST(HandlerNamesDeathTest, RaisingAMisspeltEventStopsADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds check the names";
#else
    testing::TestPlatform test;
    const FormDesign design = namedDesign();
    Form form(design, test.forms, {});
    form.load();
    EXPECT_DEATH(
        form.raiseClick(u"comOk"), "frmNames raises comOk_Click, which its design does not have");
    EXPECT_DEATH(form.raiseTimer(u"comOK"), "frmNames raises comOK_Timer");
#endif
}

} // namespace
} // namespace tarnwick::forms
