/*
 * Tests the boot-options dialog on its own, shown modally over a main window. It checks the answer
 * code each gesture sequence yields, the option and closing sound cues in the journal, the return
 * to the cancel option at each opening, the options' colours and brush use, and the icon. The
 * fixture's show registers the gestures for the next showing, shows the dialog, then reads the
 * answer. The same dialog object is shown again by every row of a test.
 */
#include "reboot/frmBootOptions.h"
#include "main_window/frmMainWindow.h"
#include "support/TestPlatform.h"

#include "BootOptionsUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using testing::choose;
using testing::press;
using testing::pressOk;
using testing::TestPlatform;

// Control name of the three reboot option buttons, indexed 0 to 2.
constexpr std::u16string_view kOptions = u"optRebootType";
const std::string kOptionCue = "sound C:\\Windows\\Media\\Windows Default.wav";
const std::string kClosingCue = "sound C:\\Windows\\Media\\ringout.wav";

// The answers by their codes, which a caller outside the program may rely on.
constexpr RebootAction kCancel = RebootAction { 2 };
constexpr RebootAction kWarn = RebootAction { 6 };
constexpr RebootAction kForce = RebootAction { 7 };

// Fields are built in order: the platform, then the main window on it, then the dialog owned by
// that window's form.
class BootOptions : public ::testing::Test {
protected:
    // Shows the dialog over the main window as the reboot command does, with `user` acting;
    // notes whether the user's gestures closed it.
    RebootAction show(std::function<void(forms::Form&)> user)
    {
        // `user` is moved into the handler, so it stays alive until the dialog is shown.
        test.forms.whenShown(u"frmBootOptions", [this, user = std::move(user)](forms::Form& f) {
            user(f);
            closedByUser = !f.isLoaded();
        });
        dialog.form().ShowModal(mainWindow.form());
        // Read once ShowModal returns, so it holds the answer left by the gestures.
        return dialog.readActionValue();
    }

    int count(const std::string& entry) const
    {
        const auto& entries = test.journal.entries();
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }

    TestPlatform test;
    frmMainWindow mainWindow { test.platform() };
    frmBootOptions dialog { test.platform(), mainWindow.form() };
    bool closedByUser = false;
};

struct AnswerCase {
    const char* name;
    std::function<void(forms::Form&)> user;
    RebootAction answer;
    int optionClicks;
};

TEST_F(BootOptions, OnlyOkTurnsTheSelectionIntoTheAnswer)
{
    // Option 0 answers kWarn and option 1 answers kForce, but only when OK is pressed. Option 2,
    // and any close other than OK, answer kCancel. optionClicks counts the option cue, one per
    // choose.
    const AnswerCase cases[] = {
        { "OK untouched", [](forms::Form& f) { pressOk(f); }, kCancel, 0 },
        { "option 0 then OK", [](forms::Form& f) { choose(f, 0), pressOk(f); }, kWarn, 1 },
        { "option 1 then OK", [](forms::Form& f) { choose(f, 1), pressOk(f); }, kForce, 1 },
        { "option 1, option 2, OK", [](forms::Form& f) { choose(f, 1), choose(f, 2), pressOk(f); },
            kCancel, 2 },
        { "option 1 then Esc on it",
            [](forms::Form& f) { choose(f, 1), press(f, kOptions, 1, 27); }, kCancel, 1 },
        { "option 1 then Pause on OK",
            [](forms::Form& f) { choose(f, 1), press(f, u"comOK", -1, 19); }, kCancel, 1 },
        { "option 1 then Space on an option",
            [](forms::Form& f) { choose(f, 1), press(f, kOptions, 0, 32); }, kCancel, 1 },
        { "option 1 then the close box", [](forms::Form& f) { choose(f, 1), f.requestClose(); },
            kCancel, 1 },
    };
    for (const AnswerCase& c : cases) {
        // The journal is cleared per row, because the fixture and its journal are shared by all
        // rows.
        test.journal.clear();
        EXPECT_EQ(show(c.user), c.answer) << c.name;
        EXPECT_TRUE(closedByUser) << c.name << ": the last gesture closes the dialog";
        EXPECT_EQ(count(kOptionCue), c.optionClicks) << c.name;
        EXPECT_EQ(count(kClosingCue), 1) << c.name << ": every close plays the closing cue once";
        EXPECT_EQ(test.journal.entries().back(), kClosingCue) << c.name;
    }
}

// Space pressed on OK is taken by the dialog without closing it, so the close box has to close it
// afterwards.
TEST_F(BootOptions, SpaceOnOkIsUsedUpAndNeitherClosesNorPressesIt)
{
    bool stillOpen = false;
    const RebootAction answer = show([&](forms::Form& f) {
        choose(f, 1);
        press(f, u"comOK", -1, forms::kKeySpace);
        stillOpen = f.isLoaded();
        f.requestClose();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(answer, kCancel) << "closed afterwards by the close box; Space did not press OK";
}

// The first showing leaves option 1 selected; the second must start with only option 2 selected.
TEST_F(BootOptions, EachOpeningStartsAfreshAtTheCancelOption)
{
    ASSERT_EQ(show([](forms::Form& f) { choose(f, 1), pressOk(f); }), kForce);
    std::vector<bool> selected;
    const RebootAction answer = show([&](forms::Form& f) {
        for (std::int16_t i = 0; i < 3; ++i)
            selected.push_back(f.control(kOptions, i).Value());
        pressOk(f);
    });
    EXPECT_EQ(selected, (std::vector<bool> { false, false, true }));
    EXPECT_EQ(answer, kCancel);
}

// The three options read successively darker greys. The dialog's fill count is checked exactly,
// and at most one brush is alive at any moment.
TEST_F(BootOptions, OptionsTakeTheGradientGreyUnderTheirTopEdge)
{
    std::vector<std::uint32_t> backColours;
    show([&](forms::Form& f) {
        for (std::int16_t i = 0; i < 3; ++i)
            backColours.push_back(f.control(kOptions, i).BackColor());
        pressOk(f);
    });
    EXPECT_EQ(backColours, (std::vector<std::uint32_t> { 0xDDDDDD, 0xD1D1D1, 0xC4C4C4 }));
    EXPECT_EQ(test.gdi.fills().size(), 64u);
    EXPECT_EQ(test.gdi.mostBrushesAlive(), 1u);
}

// The dialog and its picture control share the main window's icon, and the dialog is shown once,
// modally, with the main window as owner.
TEST_F(BootOptions, LoadsWithTheProgramIconOverTheMainWindow)
{
    forms::PicturePtr icon, picture;
    show([&](forms::Form& f) {
        icon = f.Icon();
        picture = f.control(u"imgPling").Picture();
        pressOk(f);
    });
    ASSERT_NE(mainWindow.form().Icon(), nullptr);
    EXPECT_EQ(icon, mainWindow.form().Icon());
    EXPECT_EQ(picture, icon);
    ASSERT_EQ(test.forms.modalShows().size(), 1u);
    EXPECT_EQ(test.forms.modalShows()[0].form, u"frmBootOptions");
    EXPECT_EQ(test.forms.modalShows()[0].owner, u"frmMainWindow");
}

} // namespace
} // namespace tarnwick
