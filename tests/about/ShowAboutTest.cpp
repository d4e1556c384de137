/*
 * Tests what the About dialog shows and plays when it is chosen from the main window.
 * AboutBoxFixture's openAbout runs a callback inside the modal dialog while it is still loaded,
 * and that callback copies captions and pictures out. The recording platform's journal, sound,
 * dialog and forms logs are checked once the dialog has closed.
 */
#include "AboutBoxFixture.h"

#include "platform/forms/Form.h"

#include <map>
#include <string>

namespace tarnwick {
namespace {

using ShowAbout = AboutBoxFixture;

std::map<std::u16string, std::u16string> captionsOf(forms::Form& dialog)
{
    // The form's own caption is stored under the key "(dialog)" beside the controls' names.
    std::map<std::u16string, std::u16string> captions { { u"(dialog)", dialog.Caption() } };
    for (const auto& control : dialog.controls())
        captions[std::u16string(control->name())] = control->Caption();
    return captions;
}

TEST_F(ShowAbout, FillsEveryTextAndShowsTheDialogOverTheMainWindow)
{
    // The | becomes a line break in labProgInfo, which the table below expects as \r\n.
    test.app.fileDescription = u"First line|second line";
    std::map<std::u16string, std::u16string> captions;
    forms::PicturePtr icon;
    forms::PicturePtr picture;
    openAbout([&](forms::Form& dialog) {
        captions = captionsOf(dialog);
        icon = dialog.Icon();
        picture = dialog.control(u"ico_Info").Picture();
    });

    const struct {
        const char16_t* control;
        const char16_t* expected;
    } texts[] = {
        { u"(dialog)", u"Tarnwick information:" },
        { u"labAppName", u"Tarnwick." },
        { u"labAppTitle", u"Tarnwick." },
        { u"lab_Version_value", u"0.00.0004  (16/12/2025, 12:30pm)" },
        { u"lab_By_value", u"Copyright (C) 2026 The Tarnwick developers" },
        { u"lab_Website_URL", u"https://tarnwick.example.org/" },
        { u"lab_Email_address", u"support@tarnwick.example.org" },
        { u"labProgInfo", u"First line\r\nsecond line" },
        { u"lab_Version", u"Version:" },
        { u"com_OK", u"&OK" },
    };
    for (const auto& text : texts)
        EXPECT_EQ(captions[text.control], text.expected) << testing::narrow(text.control);

    // The dialog reuses the main window's icon as its own icon and as the ico_Info picture; these
    // are pointer comparisons, so all three must be the same picture object.
    const forms::PicturePtr mainIcon = window.form().Icon();
    ASSERT_NE(mainIcon, nullptr);
    EXPECT_EQ(icon, mainIcon);
    EXPECT_EQ(picture, mainIcon) << "the image shows the dialog's icon";

    // Exactly one modal show, owned by the main window.
    ASSERT_EQ(test.forms.modalShows().size(), 1u);
    EXPECT_EQ(test.forms.modalShows()[0].form, u"frmAboutApp");
    EXPECT_EQ(test.forms.modalShows()[0].owner, u"frmMainWindow");
}

TEST_F(ShowAbout, PlaysTheOpeningCueWhenTheDialogLoadsBeforeItIsShown)
{
    openAbout();
    // The journal puts the sound before the show, so the cue starts while the dialog loads, not
    // after it appears.
    const std::vector<std::string> expected
        = { "sound C:\\Windows\\Media\\Windows Proximity Connection.wav", "show frmAboutApp" };
    EXPECT_EQ(test.journal.entries(), expected);
    ASSERT_EQ(test.sound.calls().size(), 1u);
    EXPECT_EQ(test.sound.calls()[0].flags, 1u) << "played once, asynchronously";
}

TEST_F(ShowAbout, OpensWithABeepWhenTheSoundPlayerCannotBeUsed)
{
    // When every player call fails with error 53, the dialog beeps instead, still before it is
    // shown.
    test.sound.failAlways(rt::RuntimeError(53, u"File not found"));
    openAbout();
    const std::vector<std::string> expected = { "beep", "show frmAboutApp" };
    EXPECT_EQ(test.journal.entries(), expected);
}

TEST_F(ShowAbout, EachOpeningLoadsTheDialogAfreshWithTheSameTexts)
{
    std::map<std::u16string, std::u16string> first;
    std::map<std::u16string, std::u16string> second;
    openAbout([&](forms::Form& dialog) { first = captionsOf(dialog); });
    openAbout([&](forms::Form& dialog) { second = captionsOf(dialog); });
    // Each opening loads a new dialog, so equal captions show that nothing is carried over from
    // the previous opening.
    EXPECT_EQ(first, second);
    EXPECT_EQ(test.sound.calls().size(), 2u) << "the cue sounds at each load";
    EXPECT_EQ(test.forms.modalShows().size(), 2u);
}

TEST_F(ShowAbout, EmptyCopyrightAndDescriptionLeaveTheirLabelsEmpty)
{
    test.app.copyright.clear();
    test.app.fileDescription.clear();
    std::map<std::u16string, std::u16string> captions;
    openAbout([&](forms::Form& dialog) { captions = captionsOf(dialog); });
    EXPECT_EQ(captions[u"lab_By_value"], u"");
    // Emptying the description also empties the label, with no line break inserted.
    EXPECT_EQ(captions[u"labProgInfo"], u"");
    EXPECT_EQ(test.forms.modalShows().size(), 1u);
}

} // namespace
} // namespace tarnwick
