/*
 * Checks the main window's right-button popup menu. A right press on the form background or on a
 * button shows "menu" at the pointer in form coordinates, with menu_About as the default item. A
 * shift state of 1 alone adds the set-help-path item, other buttons open nothing, and a chosen
 * item runs its handler.
 */
#include "main_window/frmMainWindow.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::TestPlatform;

TEST(ContextMenu, ShowsTheHiddenItemWithShiftAlone)
{
    // Only a shift state of exactly 1 reveals the item; 3, 5 and 7 also include that bit and still
    // hide it.
    for (std::int16_t shift : { 0, 1, 3, 5, 7 }) {
        TestPlatform test;
        frmMainWindow window(test.platform());
        window.form().raiseMouseDown(forms::kFormEvents, -1, forms::kRightButton, shift, 600, 900);
        ASSERT_EQ(test.forms.popups().size(), 1u);
        const testing::PopupShow& popup = test.forms.popups()[0];
        std::vector<std::u16string> items
            = { u"&About Tarnwick", u"Tarnwick &help", u"-", u"&Audio test tune" };
        if (shift == 1)
            items.push_back(u"Set path to help file");
        EXPECT_EQ(popup.visibleItems, items) << "shift " << shift;
        EXPECT_EQ(popup.menu, u"menu");
        EXPECT_EQ(popup.flags, 4);
        EXPECT_EQ(popup.defaultItem, u"menu_About");
    }
}

TEST(ContextMenu, OnlyTheRightButtonOpensIt)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    forms::Form& form = window.form();
    for (std::int16_t button : { forms::kLeftButton, forms::kMiddleButton }) {
        form.raiseMouseDown(forms::kFormEvents, -1, button, 0, 100, 100);
        // A left or middle press on the audio button is only MouseDown: no beep, launch or popup
        // follows.
        form.raiseMouseDown(u"comAudioTest", -1, button, 0, 10, 10);
    }
    EXPECT_TRUE(test.forms.popups().empty());
    EXPECT_TRUE(test.shell.calls().empty());
    EXPECT_EQ(test.dialogs.beeps(), 0) << "a press is not a click";
}

TEST(ContextMenu, OpensAtThePointerInTheWindowFromAButtonToo)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    forms::Form& form = window.form();
    // The same point of the window: on the background, then on the lowest button.
    form.raiseMouseDown(forms::kFormEvents, -1, forms::kRightButton, 0, 600, 2200);
    // comRebootComputer sits at 120,2040 in the design, so 480,160 inside it is 600,2200 on the
    // form, the same point as the background press; both popups stand 128 above it.
    form.raiseMouseDown(u"comRebootComputer", -1, forms::kRightButton, 0, 480, 160);
    ASSERT_EQ(test.forms.popups().size(), 2u);
    for (const testing::PopupShow& popup : test.forms.popups()) {
        EXPECT_FLOAT_EQ(popup.x, 600);
        EXPECT_FLOAT_EQ(popup.y, 2200 - 128);
    }
}

TEST(ContextMenu, ChosenItemsReachTheirHandlers)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    forms::Form& form = window.form();
    // The choice is made inside the popup, so the press on comStopAudio runs menu_AudioType 4's
    // handler, which moves the check.
    test.forms.chooseInNextPopup(u"menu_AudioType", 4);
    form.raiseMouseDown(u"comStopAudio", -1, forms::kRightButton, 0, 5, 5);
    EXPECT_TRUE(form.menu(u"menu_AudioType", 4).Checked());
    EXPECT_FALSE(form.menu(u"menu_AudioType", 0).Checked());
    EXPECT_TRUE(test.shell.calls().empty()) << "a right press does not press the button";
}

} // namespace
} // namespace tarnwick
