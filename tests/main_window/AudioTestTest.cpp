/*
 * Tests the main window's audio test button in both of its modes. With the first audio type
 * checked, a click beeps and starts a countdown on timAudioTimer. The run helper checks the beep
 * count, caption, interval, enabled state and readBeepsLeft after each click or tick. With another
 * menu_AudioType item chosen, the click instead opens a tune file under C:\Windows\Media through
 * the shell and shows an error box unless the shell answers 42, without touching a countdown
 * already running.
 */
#include "main_window/frmMainWindow.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::TestPlatform;

enum class Event { Click, Tick };

// Expected state after one event; beeps is the running total since the window was made.
struct Step {
    Event event;
    int beeps;
    const char16_t* caption;
    std::int32_t interval;
    bool enabled;
    std::int16_t beepsLeft;
};

class AudioTestCountdown : public ::testing::Test {
protected:
    // Applies each step in turn and numbers it in failure messages; a tick must actually fire, so
    // a stopped timer fails the step.
    void run(const std::vector<Step>& steps)
    {
        forms::Form& form = window.form();
        int number = 0;
        for (const Step& step : steps) {
            ++number;
            if (step.event == Event::Click)
                form.raiseClick(u"comAudioTest");
            else
                ASSERT_TRUE(testing::tick(form, u"timAudioTimer")) << "step " << number;
            const forms::Control& timer = form.control(u"timAudioTimer");
            EXPECT_EQ(test.dialogs.beeps(), step.beeps) << "step " << number;
            EXPECT_EQ(form.control(u"comAudioTest").Caption(), step.caption) << "step " << number;
            EXPECT_EQ(timer.Interval(), step.interval) << "step " << number;
            EXPECT_EQ(timer.Enabled(), step.enabled) << "step " << number;
            EXPECT_EQ(window.readBeepsLeft(), step.beepsLeft) << "step " << number;
        }
    }

    TestPlatform test;
    frmMainWindow window { test.platform() };
};

TEST_F(AudioTestCountdown, OneClickGivesFiveBeepsOneSecondApart)
{
    // The click beeps once and sets four left. Each of four ticks beeps and counts down, and the
    // last one restores the Play caption, sets the interval to 0 and disables the timer, five
    // beeps in all. The caption keeps its & only right after a click.
    run({
        { Event::Click, 1, u"Audio t&est  (4)", 1000, true, 4 },
        { Event::Tick, 2, u"Audio test  (3)", 1000, true, 3 },
        { Event::Tick, 3, u"Audio test  (2)", 1000, true, 2 },
        { Event::Tick, 4, u"Audio test  (1)", 1000, true, 1 },
        { Event::Tick, 5, u"Audio test  (&Play)", 0, false, 0 },
    });
    EXPECT_FALSE(testing::tick(window.form(), u"timAudioTimer")) << "the timer has stopped";
}

TEST_F(AudioTestCountdown, AClickDuringTheCountRestartsItFast)
{
    // A click while counting beeps, resets the count to four and shortens the interval from 1000
    // to 100; later clicks keep the short interval until the count ends.
    run({
        { Event::Click, 1, u"Audio t&est  (4)", 1000, true, 4 },
        { Event::Tick, 2, u"Audio test  (3)", 1000, true, 3 },
        { Event::Click, 3, u"Audio t&est  (4)", 100, true, 4 },
        { Event::Tick, 4, u"Audio test  (3)", 100, true, 3 },
        { Event::Click, 5, u"Audio t&est  (4)", 100, true, 4 },
        { Event::Tick, 6, u"Audio test  (3)", 100, true, 3 },
        { Event::Tick, 7, u"Audio test  (2)", 100, true, 2 },
        { Event::Tick, 8, u"Audio test  (1)", 100, true, 1 },
        { Event::Tick, 9, u"Audio test  (&Play)", 0, false, 0 },
        // After the end the count starts slow again.
        { Event::Click, 10, u"Audio t&est  (4)", 1000, true, 4 },
    });
}

TEST(AudioTestTune, OpensTheChosenTuneBelowTheWindowsFolder)
{
    const struct {
        std::int16_t index;
        std::string target;
    } cases[] = { { 1, "C:\\Windows\\Media\\Alarm01.wav" }, { 3, "C:\\Windows\\Media\\Town.mid" },
        { 8, "C:\\Windows\\Media\\Windows Proximity Notification.wav" },
        { 9, "C:\\Windows\\Media\\Windows Unlock.wav" } };
    // Each case uses a fresh window, picks one audio type by index and clicks once. Exactly one
    // launch of the mapped file with empty parameters and show command 1 is expected, and no beep.
    for (const auto& c : cases) {
        TestPlatform test;
        frmMainWindow window(test.platform());
        window.form().raiseClick(u"menu_AudioType", c.index);
        window.form().raiseClick(u"comAudioTest");
        ASSERT_EQ(test.shell.calls().size(), 1u);
        EXPECT_EQ(test.shell.calls()[0].file, c.target);
        EXPECT_EQ(test.shell.calls()[0].parameters, "");
        EXPECT_EQ(test.shell.calls()[0].showCommand, 1);
        EXPECT_EQ(test.dialogs.beeps(), 0);
        EXPECT_TRUE(test.dialogs.msgBoxes().empty());
    }
}

TEST(AudioTestTune, WarnsUnlessTheShellAnswersExactly42)
{
    // Answers 0, 2 and 33 all bring the warning; only 42 is silent.
    for (win::HINSTANCE answer : { 0, 2, 33, 42 }) {
        TestPlatform test;
        frmMainWindow window(test.platform());
        window.form().raiseClick(u"menu_AudioType", 8);
        test.shell.answerNext(answer);
        window.form().raiseClick(u"comAudioTest");
        if (answer == 42) {
            EXPECT_TRUE(test.dialogs.msgBoxes().empty());
            continue;
        }
        ASSERT_EQ(test.dialogs.msgBoxes().size(), 1u) << "answer " << answer;
        const testing::MsgBoxCall& box = test.dialogs.msgBoxes()[0];
        // Style 48, the title and the prompt text are compared exactly, including the file name
        // inside the prompt.
        EXPECT_EQ(box.style, 48);
        EXPECT_EQ(box.title, u"Tarnwick - Error:");
        EXPECT_EQ(box.prompt,
            u"Can't find the audio file C:\\Windows\\Media\\Windows Proximity "
            u"Notification.wav.\r\nThis file may not exist on your system or version of "
            u"Windows.\r\nPlesae try one of the other menu Audio output types.");
    }
}

TEST(AudioTestTune, ATuneDoesNotStopARunningCountdown)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    forms::Form& form = window.form();
    // The first click starts a countdown. Choosing type 2 moves the check from item 0, and the
    // second click only opens onestop.mid, so the next tick still counts to three and brings the
    // second beep.
    form.raiseClick(u"comAudioTest");
    form.raiseClick(u"menu_AudioType", 2);
    EXPECT_TRUE(form.menu(u"menu_AudioType", 2).Checked());
    EXPECT_FALSE(form.menu(u"menu_AudioType", 0).Checked());
    form.raiseClick(u"comAudioTest");
    EXPECT_EQ(test.shell.calls().at(0).file, "C:\\Windows\\Media\\onestop.mid");
    EXPECT_TRUE(testing::tick(form, u"timAudioTimer"));
    EXPECT_EQ(form.control(u"comAudioTest").Caption(), u"Audio test  (3)");
    EXPECT_EQ(test.dialogs.beeps(), 2);

    // Back to the beeps: the next click counts down again.
    form.raiseClick(u"menu_AudioType", 0);
    // With item 0 checked again the click restarts the countdown at four and adds no launch.
    form.raiseClick(u"comAudioTest");
    EXPECT_EQ(test.shell.calls().size(), 1u);
    EXPECT_EQ(window.readBeepsLeft(), 4);
}

} // namespace
} // namespace tarnwick
