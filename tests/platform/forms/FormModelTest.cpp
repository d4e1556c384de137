/*
 * Tests the form model on a small design of three optChoice option buttons at indexes 0 to 2,
 * stacked 300 twips apart with only index 2 selected, and an auto-sizing label "abc". FormHolder
 * loads its form lazily, and Form groups the options, converts geometry by scale mode and sizes
 * labels to their text.
 */
#include "platform/forms/FormHolder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace tarnwick::forms {
namespace {

// Built fresh by each test so no test sees another's changes.
FormDesign smallDesign()
{
    FormDesign design;
    design.name = u"frmSmall";
    design.clientWidth = 1500;
    design.clientHeight = 750;
    for (std::int16_t index = 0; index < 3; ++index) {
        ControlDesign option;
        option.kind = ControlKind::OptionButton;
        option.name = u"optChoice";
        option.index = index;
        option.top = 300 * index;
        option.width = 600;
        option.value = index == 2;
        design.controls.push_back(option);
    }
    ControlDesign label;
    label.kind = ControlKind::Label;
    label.name = u"labText";
    label.caption = u"abc";
    label.autoSize = true;
    design.controls.push_back(label);
    return design;
}

TEST(FormHolder, LoadsAfreshOnTheFirstAccessAfterAnUnload)
{
    testing::TestPlatform test;
    const FormDesign design = smallDesign();
    int loads = 0;
    int unloads = 0;
    FormEvents events;
    events.bind(kFormEvents, Event::Load, [&](EventArgs&) { ++loads; });
    events.bind(kFormEvents, Event::Unload, [&](EventArgs&) { ++unloads; });
    FormHolder holder(design, test.forms, events);
    EXPECT_FALSE(holder.isLoaded());
    // The first access through the holder loads the form and raises Load.
    holder->control(u"optChoice", 0).setValue(true);
    EXPECT_EQ(loads, 1);
    holder->Unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(holder.isLoaded());
    // After Unload the next access loads again from the design, so the earlier choice of index 0
    // is gone.
    EXPECT_TRUE(holder->control(u"optChoice", 2).Value()) << "the design's selection again";
    EXPECT_EQ(loads, 2);
}

TEST(Form, OptionButtonsFormOneGroup)
{
    testing::TestPlatform test;
    const FormDesign design = smallDesign();
    Form form(design, test.forms, {});
    form.load();
    // Selecting option 1 clears every other member of the same name.
    form.control(u"optChoice", 1).setValue(true);
    EXPECT_FALSE(form.control(u"optChoice", 0).Value());
    EXPECT_TRUE(form.control(u"optChoice", 1).Value());
    EXPECT_FALSE(form.control(u"optChoice", 2).Value());
}

TEST(Form, GeometryFollowsTheScaleMode)
{
    testing::TestPlatform test;
    const FormDesign design = smallDesign();
    Form form(design, test.forms, {});
    form.load();
    EXPECT_EQ(form.control(u"optChoice", 1).Top(), 300);
    EXPECT_EQ(form.ScaleWidth(), 1500);
    form.setScaleMode(ScaleMode::Pixels);
    // At 15 twips per pixel, 300 becomes 20, 1500 becomes 100 and 750 becomes 50.
    EXPECT_EQ(form.control(u"optChoice", 1).Top(), 20);
    EXPECT_EQ(form.ScaleWidth(), 100);
    EXPECT_EQ(form.ScaleHeight(), 50);
    // The outer size stays in twips and includes the frame.
    EXPECT_EQ(form.Width(), 1500 + testing::HeadlessView::kFrame.width);
}

TEST(Form, LabelsThatSizeToTheirTextFollowTheCaption)
{
    testing::TestPlatform test;
    const FormDesign design = smallDesign();
    Form form(design, test.forms, {});
    form.load();
    Control& label = form.control(u"labText");
    // An auto-sized label is as wide as its longest line in characters and as tall as its line
    // count: "abc" is 3 wide, and "two lines" is the wider of the two lines at 9.
    EXPECT_EQ(label.Width(), 3 * testing::HeadlessView::kCharWidthTwips);
    label.setCaption(u"one\r\ntwo lines");
    EXPECT_EQ(label.Width(), 9 * testing::HeadlessView::kCharWidthTwips);
    EXPECT_EQ(label.Height(), 2 * testing::HeadlessView::kLineHeightTwips);
}

} // namespace
} // namespace tarnwick::forms
