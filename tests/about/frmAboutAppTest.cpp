/*
 * Tests the About dialog's layout, painting, keys and links through AboutBoxFixture. Each check
 * opens the dialog with openAbout and reads its state inside the callback, while it is modal and
 * loaded. The fixture's close box then shuts it unless the test already has. Shell and message-box
 * logs keep growing across a loop's passes, so each pass compares their sizes before and after its
 * own opening.
 */
#include "AboutBoxFixture.h"

#include "platform/forms/Units.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <string>

namespace tarnwick {
namespace {

using AboutDialog = AboutBoxFixture;

// OK's top and left, and the dialog's inside width and height, all in twips.
struct Layout {
    float okTop = 0;
    float okLeft = 0;
    float innerWidth = 0;
    float innerHeight = 0;
};

// The dialog's inside is the real window's, a whole number of pixels.
float wholePixels(float twips)
{
    // The inside is compared only after rounding to the nearest whole pixel and back, because the
    // window's client area cannot hold a fraction of a pixel; OK's position is compared exactly.
    return static_cast<float>(std::lround(twips / forms::kTwipsPerPixel) * forms::kTwipsPerPixel);
}

Layout layoutOf(forms::Form& dialog)
{
    const forms::Control& ok = dialog.control(u"com_OK");
    return { ok.topTwips(), ok.leftTwips(), dialog.clientWidthTwips(), dialog.clientHeightTwips() };
}

// With the fixture's texts the widest label other than the description is the copyright,
// ending at 1440 + 42 x 90 = 5220 twips; labProgInfo starts at 120 and its first line at
// 1560. OK is 615 x 375.
TEST_F(AboutDialog, SizesItselfAroundTheWidestLabelWith128TwipMargins)
{
    const struct {
        const char* what;
        std::u16string description;
        Layout expected;
    } cases[] = {
        { "one line", u"Gets sound going.",
            { 1560 + 195 + 128, 5220 - 615, wholePixels(5220 + 128),
                wholePixels(1883 + 375 + 128) } },
        { "two lines", u"Gets sound|going again.",
            { 1560 + 390 + 128, 5220 - 615, wholePixels(5220 + 128),
                wholePixels(2078 + 375 + 128) } },
        { "description widest",
            u"Tries to get the audio device going again after a fault has stopped it.",
            { 1883, 120 + 71 * 90 - 615, wholePixels(120 + 71 * 90 + 128), wholePixels(2386) } },
        // Wider than a 16-bit right edge holds: the edge stops at 32767.
        { "description too wide", std::u16string(400, u'x'),
            { 1883, 32767 - 615, wholePixels(32767 + 128), wholePixels(2386) } },
    };
    for (const auto& c : cases) {
        test.app.fileDescription = c.description;
        Layout actual;
        // Each pass opens a new dialog, so the description set just before it is the one laid out.
        openAbout([&](forms::Form& dialog) { actual = layoutOf(dialog); });
        EXPECT_EQ(actual.okTop, c.expected.okTop) << c.what;
        EXPECT_EQ(actual.okLeft, c.expected.okLeft) << c.what;
        EXPECT_EQ(actual.innerWidth, c.expected.innerWidth) << c.what;
        EXPECT_EQ(actual.innerHeight, c.expected.innerHeight) << c.what;
    }
}

TEST_F(AboutDialog, PaintsTheGradientOverTheFinalSizeAndMeasuresInPixelsAfterwards)
{
    // Point reads the painted colour. Sampling the last pixel of ScaleWidth by ScaleHeight checks
    // that the fade covers the resized inside and not just the design size.
    openAbout([&](forms::Form& dialog) {
        EXPECT_EQ(dialog.scaleMode(), forms::ScaleMode::Pixels);
        EXPECT_EQ(dialog.Point(0, 0), 0xEEEEEEu);
        EXPECT_EQ(dialog.Point(dialog.ScaleWidth() - 1, dialog.ScaleHeight() - 1), 0x9A9A9Au)
            << "the last band reaches the bottom of the resized dialog";
    });
}

TEST_F(AboutDialog, LaysOutOnlyOnTheFirstActivationOfEachShowing)
{
    openAbout([&](forms::Form& dialog) {
        const Layout first = layoutOf(dialog);
        // A second activation of the same showing must move nothing.
        dialog.raiseActivate();
        const Layout again = layoutOf(dialog);
        EXPECT_EQ(again.okTop, first.okTop);
        EXPECT_EQ(again.okLeft, first.okLeft);
        EXPECT_EQ(again.innerWidth, first.innerWidth);
        EXPECT_EQ(again.innerHeight, first.innerHeight);
    });
    Layout second;
    openAbout([&](forms::Form& dialog) { second = layoutOf(dialog); });
    EXPECT_EQ(second.okTop, 1883) << "the next showing is laid out afresh";
    EXPECT_EQ(second.innerWidth, wholePixels(5348));
}

// Escape, Pause and Space close the dialog, and 65 does not. Every key, closing or not, brings
// exactly one message box with its code in digits. BoxWatch records whether the dialog was still
// loaded when that box appeared.
TEST_F(AboutDialog, ClosingKeysCloseItAndEveryKeyIsThenShownWithItsCode)
{
    const struct {
        std::int16_t key;
        bool closes;
    } keys[] = { { forms::kKeyEscape, true }, { forms::kKeyPause, true },
        { forms::kKeySpace, true }, { 65, false } };
    // OK holds the focus in practice; the form's own handler must behave the same.
    for (const char16_t* source : { u"com_OK", u"Form" }) {
        for (const auto& k : keys) {
            const std::string what = testing::narrow(source) + " key " + std::to_string(k.key);
            const std::size_t boxesBefore = test.dialogs.msgBoxes().size();
            // Cleared so that it holds only this opening's boxes.
            boxes.dialogLoadedAtBox.clear();
            bool loadedAfterKey = false;
            openAbout([&](forms::Form& dialog) {
                // raiseKeyDown takes the code by reference; the check below shows the handler
                // leaves it unchanged.
                std::int16_t keyCode = k.key;
                dialog.raiseKeyDown(source, -1, keyCode, forms::kShiftMask);
                loadedAfterKey = dialog.isLoaded();
                EXPECT_EQ(keyCode, k.key) << what << ": the key code is passed on unchanged";
            });
            EXPECT_EQ(loadedAfterKey, !k.closes) << what;
            ASSERT_EQ(test.dialogs.msgBoxes().size(), boxesBefore + 1) << what;
            const testing::MsgBoxCall& box = test.dialogs.msgBoxes().back();
            EXPECT_EQ(box.prompt, rt::digits(k.key)) << what;
            EXPECT_EQ(box.style, forms::kMsgOkOnly) << what;
            EXPECT_EQ(box.title, u"Tarnwick") << what;
            EXPECT_EQ(boxes.dialogLoadedAtBox, std::vector<bool> { !k.closes })
                << what << ": a closing key's box comes after the dialog has gone";
        }
    }
}

TEST_F(AboutDialog, OkClosesIt)
{
    bool loaded = true;
    openAbout([&](forms::Form& dialog) {
        // Clicking OK unloads the dialog and shows no message box.
        dialog.raiseClick(u"com_OK");
        loaded = dialog.isLoaded();
    });
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(test.dialogs.msgBoxes().empty());
}

TEST_F(AboutDialog, LinksOpenThroughTheShellAndReportAFailureWhileStayingOpen)
{
    // Each case primes the shell's next answer, clicks a link and checks the single shell call:
    // "open", no owner, no parameters, no directory, and show command 1. The e-mail link prefixes
    // its address with MailTo:. Only 42 counts as success; 2 and 33 both bring an exclamation box
    // naming the program. The dialog stays loaded in every case.
    const struct {
        const char16_t* label;
        win::HINSTANCE answer;
        const char* file;
        const char16_t* failurePrompt; // null: no box
    } cases[] = {
        { u"lab_Website_URL", 42, "https://tarnwick.example.org/", nullptr },
        { u"lab_Email_address", 42, "MailTo:support@tarnwick.example.org", nullptr },
        { u"lab_Website_URL", 2, "https://tarnwick.example.org/", u"Can't open your web browser!" },
        { u"lab_Email_address", 2, "MailTo:support@tarnwick.example.org",
            u"Can't open your email program!" },
        // Only 42 counts as opened, not every answer above 32.
        { u"lab_Website_URL", 33, "https://tarnwick.example.org/",
            u"Can't open your web browser!" },
    };
    for (const auto& c : cases) {
        const std::string what = testing::narrow(c.label) + " answered " + std::to_string(c.answer);
        const std::size_t callsBefore = test.shell.calls().size();
        const std::size_t boxesBefore = test.dialogs.msgBoxes().size();
        bool loadedAfterClick = false;
        // Sets the result of the next shell call only.
        test.shell.answerNext(c.answer);
        openAbout([&](forms::Form& dialog) {
            dialog.raiseClick(c.label);
            loadedAfterClick = dialog.isLoaded();
        });
        EXPECT_TRUE(loadedAfterClick) << what;

        ASSERT_EQ(test.shell.calls().size(), callsBefore + 1) << what;
        const testing::ShellCall& call = test.shell.calls().back();
        EXPECT_EQ(call.owner, 0) << what;
        EXPECT_EQ(call.operation, "open") << what;
        EXPECT_EQ(call.file, c.file) << what;
        EXPECT_EQ(call.parameters, "") << what;
        EXPECT_EQ(call.directory, std::nullopt) << what;
        EXPECT_EQ(call.showCommand, 1) << what;

        // A successful open shows no box, so the box checks are skipped.
        if (!c.failurePrompt) {
            EXPECT_EQ(test.dialogs.msgBoxes().size(), boxesBefore) << what;
            continue;
        }
        ASSERT_EQ(test.dialogs.msgBoxes().size(), boxesBefore + 1) << what;
        const testing::MsgBoxCall& box = test.dialogs.msgBoxes().back();
        EXPECT_EQ(box.prompt, c.failurePrompt) << what;
        EXPECT_EQ(box.style, forms::kMsgExclamation) << what;
        EXPECT_EQ(box.title, u"Tarnwick - Error:") << what;
    }
}

} // namespace
} // namespace tarnwick
