/*
 * The main window's audio test. The menu_AudioType items 0 to 9 act as one single-choice group;
 * the test button opens the checked tune's media file below %SystemRoot% through the shell or,
 * with item 0 or nothing from 1 to 9 checked, starts a beep countdown driven by timAudioTimer.
 * beepsLeft is shared between the click and the timer ticks, and the button's caption shows it.
 */
#include "main_window/frmMainWindow.h"

#include "launch/mod_FileOpen.h"
#include "platform/runtime/Text.h"

#include <array>

namespace tarnwick {

namespace {

// Counts menu items 0 to 9 and sizes kTuneFiles to match.
constexpr std::int16_t kTuneCount = 10;

// Media files of the tunes 1 to 9, below the Windows folder; item 0 is the beep countdown.
constexpr std::array<const char16_t*, kTuneCount> kTuneFiles = {
    nullptr,
    u"\\Media\\Alarm01.wav",
    u"\\Media\\onestop.mid",
    u"\\Media\\Town.mid",
    u"\\Media\\Ring10.wav",
    u"\\Media\\Alarm09.wav",
    u"\\Media\\Alarm06.wav",
    u"\\Media\\flourish.mid",
    u"\\Media\\Windows Proximity Notification.wav",
    u"\\Media\\Windows Unlock.wav",
};

constexpr std::int32_t kSlowTicks = 1000;
constexpr std::int32_t kFastTicks = 100;

} // namespace

void frmMainWindow::menu_AudioType_Click(std::int16_t index)
{
    forms::Form& window = form();
    // Checks only the clicked item and clears the rest; an index outside 0 to 9 clears them all.
    for (std::int16_t item = 0; item < kTuneCount; ++item)
        window.menu(u"menu_AudioType", item).setChecked(item == index);
}

void frmMainWindow::comAudioTest_Click()
{
    forms::Form& window = form();
    std::u16string target;
    // Starts at 1 because item 0 has no file; if several items were checked, the last one wins.
    for (std::int16_t item = 1; item < kTuneCount; ++item) {
        if (window.menu(u"menu_AudioType", item).Checked())
            target = m_platform.Environ(u"SystemRoot") + kTuneFiles[item];
    }

    if (!target.empty()) {
        // Any result other than kShellOpened counts as a failure and brings up the prompt below.
        if (ShellOpen(m_platform, target, u"", WindowMode::Normal) == kShellOpened)
            return;
        std::u16string prompt = u"Can't find the audio file " + target + u".";
        prompt += rt::kCrLf;
        prompt += u"This file may not exist on your system or version of Windows.";
        prompt += rt::kCrLf;
        prompt += u"Plesae try one of the other menu Audio output types.";
        m_platform.MsgBox(
            prompt, forms::kMsgExclamation, m_platform.app.productName + u" - Error:");
        return;
    }

    // The first beep sounds at once; the timer adds the four counted in beepsLeft.
    m_platform.Beep();
    forms::Control& timer = window.control(u"timAudioTimer");
    // A nonzero interval marks a running countdown, since the last tick sets it back to 0.
    if (timer.Interval() != 0) {
        // A click during a countdown restarts it, and the remaining beeps come quickly.
        timer.setInterval(kFastTicks);
    } else {
        timer.setEnabled(true);
        timer.setInterval(kSlowTicks);
    }
    // Each click restarts the count at 4, so the caption reads "Audio t&est  (4)".
    beepsLeft = 4;
    window.control(u"comAudioTest").setCaption(u"Audio t&est  (" + rt::digits(beepsLeft) + u")");
}

void frmMainWindow::timAudioTimer_Timer()
{
    forms::Form& window = form();
    forms::Control& button = window.control(u"comAudioTest");
    // Trace from 4: the ticks beep and count 3, 2, 1, 0; the tick that reaches 0 stops the timer
    // and restores the Play caption. A tick that finds 0 already just stops it.
    if (beepsLeft > 0) {
        m_platform.Beep();
        --beepsLeft;
        button.setCaption(u"Audio test  (" + rt::digits(beepsLeft) + u")");
        if (beepsLeft > 0)
            return;
    }
    forms::Control& timer = window.control(u"timAudioTimer");
    timer.setEnabled(false);
    timer.setInterval(0);
    button.setCaption(u"Audio test  (&Play)");
}

} // namespace tarnwick
