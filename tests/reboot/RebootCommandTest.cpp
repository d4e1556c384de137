/*
 * Drives the main window's reboot command through the boot-options dialog and checks which
 * launches the shell is asked for. Only OK on option 0 or option 1 leads to "ECHO off" and then
 * SHUTDOWN, with /f for option 1. Each row builds its own TestPlatform and main window. The
 * whenShown hook performs the user's gestures while the modal dialog is up, and the test reads the
 * platform's recorded shell calls and journal afterwards.
 */
#include "main_window/frmMainWindow.h"
#include "support/TestPlatform.h"

#include "BootOptionsUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::choose;
using testing::press;
using testing::pressOk;
using testing::TestPlatform;

// One shell launch reduced to its file and parameters, so a whole sequence can be compared with
// ==.
struct Launch {
    std::string file;
    std::string parameters;
    bool operator==(const Launch&) const = default;
};

// Lets gtest print a Launch in failure messages.
void PrintTo(const Launch& launch, std::ostream* out)
{
    *out << launch.file << " " << launch.parameters;
}

struct RebootCase {
    const char* name;
    std::function<void(forms::Form&)> user;
    std::vector<Launch> launches;
};

// Every gesture that closes the dialog without OK on option 0 or 1 must launch nothing.
TEST(comRebootComputer_Click, RestartsOnlyForTheTwoRebootAnswers)
{
    const std::vector<Launch> restart = { { "ECHO", "off" }, { "SHUTDOWN", "/r /t 0" } };
    const std::vector<Launch> forced = { { "ECHO", "off" }, { "SHUTDOWN", "/r /t 0 /f" } };
    const RebootCase cases[] = {
        { "OK untouched", [](forms::Form& f) { pressOk(f); }, {} },
        { "option 0 then OK", [](forms::Form& f) { choose(f, 0), pressOk(f); }, restart },
        { "option 1 then OK", [](forms::Form& f) { choose(f, 1), pressOk(f); }, forced },
        { "option 1 then Esc", [](forms::Form& f) { choose(f, 1), press(f, u"comOK", -1, 27); },
            {} },
        { "option 1 then Pause",
            [](forms::Form& f) { choose(f, 1), press(f, u"optRebootType", 1, 19); }, {} },
        { "option 1 then Space on an option",
            [](forms::Form& f) { choose(f, 1), press(f, u"optRebootType", 2, 32); }, {} },
        { "option 1 then the close box", [](forms::Form& f) { choose(f, 1), f.requestClose(); },
            {} },
    };
    // A fresh platform per row keeps one row's shell calls out of the next row's check.
    for (const RebootCase& c : cases) {
        TestPlatform test;
        frmMainWindow window(test.platform());
        window.form();
        bool closedByUser = false;
        test.forms.whenShown(u"frmBootOptions", [&](forms::Form& f) {
            c.user(f);
            // Read right after the gestures, so it tells whether they closed the dialog
            // themselves.
            closedByUser = !f.isLoaded();
        });

        window.comRebootComputer_Click();
        EXPECT_TRUE(closedByUser) << c.name << ": the last gesture closes the dialog";

        std::vector<Launch> launches;
        // Each launch must use the "open" verb with a minimised window.
        for (const testing::ShellCall& call : test.shell.calls()) {
            launches.push_back({ call.file, call.parameters });
            EXPECT_EQ(call.operation, "open") << c.name;
            EXPECT_EQ(call.showCommand, win::SW_SHOWMINIMIZED) << c.name;
        }
        EXPECT_EQ(launches, c.launches) << c.name;
    }
}

TEST(comRebootComputer_Click, TheClosingCueSoundsBeforeTheRestart)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    window.form();
    test.forms.whenShown(u"frmBootOptions", [](forms::Form& f) {
        choose(f, 1);
        pressOk(f);
    });

    window.comRebootComputer_Click();

    // Takes the last three journal entries, so the run must have written at least three.
    const std::vector<std::string> tail(
        test.journal.entries().end() - 3, test.journal.entries().end());
    EXPECT_EQ(tail,
        (std::vector<std::string> { "sound C:\\Windows\\Media\\ringout.wav", "shell ECHO | off",
            "shell SHUTDOWN | /r /t 0 /f" }));
}

// The two handlers serve the two showings in turn. The second dialog starts at the cancel option
// again, so pressing OK on it launches nothing, and the two shell calls counted are ECHO and
// SHUTDOWN from the first click.
TEST(comRebootComputer_Click, ASecondClickAsksAgainFromTheCancelOption)
{
    TestPlatform test;
    frmMainWindow window(test.platform());
    window.form();
    test.forms.whenShown(u"frmBootOptions", [](forms::Form& f) {
        choose(f, 1);
        pressOk(f);
    });
    test.forms.whenShown(u"frmBootOptions", [](forms::Form& f) { pressOk(f); });

    window.comRebootComputer_Click();
    window.comRebootComputer_Click();

    EXPECT_EQ(test.shell.calls().size(), 2u) << "only the first click restarts";
    EXPECT_EQ(test.forms.modalShows().size(), 2u);
}

} // namespace
} // namespace tarnwick
