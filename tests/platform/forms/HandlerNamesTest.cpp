#include "platform/forms/HandlerNames.h"
#include "platform/forms/Form.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace tarnwick::forms {
namespace {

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
    MenuDesign about;
    about.name = u"menu_About";
    MenuDesign top;
    top.name = u"menu";
    top.children.push_back(about);
    design.menus.push_back(top);
    return design;
}

void ignoreKey(std::int16_t, std::int16_t&, std::int16_t) { }
void ignorePress(std::int16_t, std::int16_t, std::int16_t, float, float) { }

TEST(HandlerNames, NameEveryBindingTheDesignHasNothingFor)
{
    FormEvents events;
    events.onClick(u"comOK", [](std::int16_t) {});
    events.onClick(u"comOk", [](std::int16_t) {});
    events.onClick(u"labLink", [](std::int16_t) {});
    events.onClick(u"menu_About", [](std::int16_t) {});
    events.onClick(u"timTick", [](std::int16_t) {});
    events.onKeyDown(kFormEvents, ignoreKey);
    events.onKeyDown(u"menu_About", ignoreKey);
    events.onMouseDown(kFormEvents, ignorePress);
    events.onMouseDown(u"labLink", ignorePress);
    events.onTimer(u"timTick", [] {});
    events.onTimer(u"comOK", [] {});
    EXPECT_EQ(unknownHandlers(namedDesign(), events),
        (std::vector<std::u16string> {
            u"comOK_Timer", u"comOk_Click", u"menu_About_KeyDown", u"timTick_Click" }));
}

TEST(HandlerNamesDeathTest, AMisspeltBindingStopsTheLoadOfADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds check the bindings";
#else
    testing::TestPlatform test;
    const FormDesign design = namedDesign();
    FormEvents events;
    events.onClick(u"comOk", [](std::int16_t) {});
    Form form(design, test.forms, std::move(events));
    EXPECT_DEATH(
        form.load(), "frmNames binds handlers to names its design does not have: comOk_Click");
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
