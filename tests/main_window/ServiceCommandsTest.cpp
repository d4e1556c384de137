/*
 * Checks that the main window loads with its designed caption, size, icon, buttons, timer and
 * menus, and that the service buttons pass their commands to the shell. Each launch is compared
 * for operation, file, parameters and show command, and the handlers are expected to show no box
 * whatever the shell answers.
 */
#include "main_window/frmMainWindow.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::TestPlatform;

TEST(MainWindow, LoadsFromItsDesign)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    forms::Form& form = window.form();
    EXPECT_EQ(form.Caption(), u"Tarnwick");
    EXPECT_EQ(form.ScaleWidth(), 2055);
    EXPECT_EQ(form.ScaleHeight(), 2535);
    EXPECT_FALSE(form.design().minButton);
    EXPECT_FALSE(form.design().maxButton);
    ASSERT_TRUE(form.Icon());
    EXPECT_EQ(form.Icon()->width, 32);

    const struct {
        const char16_t* name;
        const char16_t* caption;
        int top;
    } buttons[]
        = { { u"comStopAudio", u"Sto&p audio", 120 }, { u"comStartAudio", u"Star&t audio", 600 },
              { u"comAudioTest", u"Audio t&est  (Play)", 1080 },
              { u"comDeviceManager", u"Device &manager", 1560 },
              { u"comRebootComputer", u"&Reboot computer", 2040 } };
    int tabIndex = 0;
    for (const auto& b : buttons) {
        const forms::Control& button = form.control(b.name);
        EXPECT_EQ(button.Caption(), b.caption);
        EXPECT_EQ(button.Left(), 120);
        EXPECT_EQ(button.Top(), b.top);
        EXPECT_EQ(button.Width(), 1815);
        EXPECT_EQ(button.Height(), 375);
        EXPECT_EQ(button.design().tabIndex, tabIndex++);
    }
    const forms::Control& timer = form.control(u"timAudioTimer");
    // The timer is enabled yet has interval 0 until the audio test starts it.
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 0);
    // The popup menu and the set-help-path item start hidden, and audio type 0 starts checked.
    EXPECT_FALSE(form.menu(u"menu").Visible());
    EXPECT_FALSE(form.menu(u"menu_HelpFilePathSet").Visible());
    EXPECT_TRUE(form.menu(u"menu_AudioType", 0).Checked());
}

TEST(MainWindow, ServiceButtonsLaunchTheirCommands)
{
    TestPlatform test;
    test.environment.set(u"SystemRoot", u"C:\\WINDOWS");
    frmMainWindow window(test.platform());
    forms::Form& form = window.form();

    form.raiseClick(u"comStopAudio");
    // Two clicks give two identical launches; nothing holds back a repeat.
    form.raiseClick(u"comStopAudio");
    form.raiseClick(u"comStartAudio");
    form.raiseClick(u"comDeviceManager");
    // Device manager's path is built from SystemRoot; with it unset the prefix is empty, leaving
    // "\System32\devmgmt.msc".
    test.environment.unset(u"SystemRoot");
    form.raiseClick(u"comDeviceManager");

    const struct {
        std::string file;
        std::string parameters;
        win::INT show;
    } expected[] = { { "net", "stop audiosrv", 1 }, { "net", "stop audiosrv", 1 },
        { "net", "start audiosrv", 1 }, { "C:\\WINDOWS\\System32\\devmgmt.msc", "", 2 },
        { "\\System32\\devmgmt.msc", "", 2 } };
    ASSERT_EQ(test.shell.calls().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(test.shell.calls()[i].operation, "open");
        EXPECT_EQ(test.shell.calls()[i].file, expected[i].file);
        EXPECT_EQ(test.shell.calls()[i].parameters, expected[i].parameters);
        EXPECT_EQ(test.shell.calls()[i].showCommand, expected[i].show);
    }
    EXPECT_TRUE(test.dialogs.msgBoxes().empty()) << "failure codes are ignored";
}

} // namespace
} // namespace tarnwick
