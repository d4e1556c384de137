/*
 * Exercises the main window's Help and set-help-path commands against a registry kept in a
 * temporary folder and a test platform that records shell launches and dialogs and plays back
 * queued answers. The fixture writes and reads the HelpFileName value through modRegistry. Each
 * test seeds the stored path, clicks a menu handler, then compares the recorded launches and
 * boxes. Help tries the stored path, then three files named after the program folder, and asks
 * about opening that folder only when every try fails. Setting the path stores typed text as is,
 * keeps the old value on empty input and removes it for blanks.
 */
#include "main_window/frmMainWindow.h"
#include "platform/posix/PosixRegistry.h"
#include "settings/modRegistry.h"
#include "support/TempFolder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarnwick {
namespace {

class HelpCommands : public ::testing::Test {
protected:
    // The fallback names and the folder offered on Yes are built from this folder, as the expected
    // paths below show.
    HelpCommands() { test.app.programFolder = u"/opt/tarnwick"; }

    // Writes the path as a string value and requires a result of 0; an ASSERT here ends only this
    // helper, not the calling test.
    void storeHelpPath(const std::u16string& path)
    {
        modRegistry store(registry, test.platform().profile);
        ASSERT_EQ(store.RegValueWrite(u"HKEY_LOCAL_MACHINE", u"SOFTWARE\\Tarnwick", u"HelpFileName",
                      u"S", rt::Variant(path)),
            0);
    }

    std::u16string storedHelpPath(std::int32_t* status = nullptr)
    {
        modRegistry store(registry, test.platform().profile);
        std::u16string path = u"<none>";
        const std::int32_t result = store.RegValueRead(u"HKEY_LOCAL_MACHINE", u"SOFTWARE\\Tarnwick",
            u"HelpFileName", u"S", rt::Variant(u"<none>"), path);
        if (status)
            *status = result;
        return path;
    }

    // Members initialise in declaration order: the registry needs the folder's path, the platform
    // needs the registry and the window needs the platform, so this order must stay.
    const testing::TempFolder m_temp;
    posix::PosixRegistry registry { m_temp.path() };
    testing::TestPlatform test { &registry };
    frmMainWindow window { test.platform() };
};

TEST_F(HelpCommands, HelpOpensTheStoredDocumentOrItsFallbacks)
{
    const std::string stored = "/docs/tarnwick.pdf";
    // The fallbacks join folder and name with a backslash even on a POSIX path.
    const std::string helpInfo = "/opt/tarnwick\\HelpInfo.doc";
    const std::string versionDoc = "/opt/tarnwick\\VersionInfo.doc";
    const std::string versionTxt = "/opt/tarnwick\\VersionInfo.txt";
    const struct {
        const char* name;
        std::u16string path;
        std::vector<win::HINSTANCE> answers; // one per launch, in order
        std::vector<std::string> launches;
        // Whether the final "not found" question box is expected after the launches.
        bool asks;
    } cases[] = {
        { "nothing stored", u"", {}, {}, false },
        { "stored path opens", u"/docs/tarnwick.pdf", { 42 }, { stored }, false },
        { "first fallback", u"/docs/tarnwick.pdf", { 2, 42 }, { stored, helpInfo }, false },
        { "last fallback", u"/docs/tarnwick.pdf", { 2, 2, 2, 42 },
            { stored, helpInfo, versionDoc, versionTxt }, false },
        { "none opens", u"/docs/tarnwick.pdf", { 2, 2, 31, 33 },
            { stored, helpInfo, versionDoc, versionTxt }, true },
        { "blanks are not empty", u"   ", { 2, 42 }, { "   ", helpInfo }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh platform and window but shares the fixture registry, so a stored
        // value survives into later cases; "nothing stored" relies on coming first, before any
        // write.
        testing::TestPlatform local { &registry };
        local.app.programFolder = u"/opt/tarnwick";
        frmMainWindow localWindow(local.platform());
        // A path of three spaces is not empty, so it is written and launched as given, unlike
        // blanks typed into the set-path box.
        if (!c.path.empty())
            storeHelpPath(c.path);
        // Queued answers are used one per launch; in "none opens" neither 31 nor 33 counts as
        // success, so all four files are tried.
        for (win::HINSTANCE answer : c.answers)
            local.shell.answerNext(answer);
        localWindow.menu_Help_Click();
        std::vector<std::string> files;
        for (const auto& call : local.shell.calls())
            files.push_back(call.file);
        EXPECT_EQ(files, c.launches);
        // A wrong box count stops the whole test, not just this case.
        ASSERT_EQ(local.dialogs.msgBoxes().size(), c.asks ? 1u : 0u);
        if (c.asks) {
            const testing::MsgBoxCall& box = local.dialogs.msgBoxes()[0];
            EXPECT_EQ(box.prompt,
                u"Can't find or load the help file for Tarnwick.\r\nDo you wish "
                u"to view the program directory?");
            EXPECT_EQ(box.style, 52);
            EXPECT_EQ(box.title, u"Tarnwick - Help not found.");
        }
    }
}

// Every launch answers 2, so all four help files fail, the question is answered Yes, and a fifth
// launch opens the program folder itself with show command 1.
TEST_F(HelpCommands, YesOffersTheProgramFolder)
{
    storeHelpPath(u"/docs/missing.doc");
    test.shell.answerAlways(2);
    test.dialogs.answerNextMsgBox(forms::kAnswerYes);
    window.menu_Help_Click();
    ASSERT_EQ(test.shell.calls().size(), 5u);
    EXPECT_EQ(test.shell.calls().back().file, "/opt/tarnwick");
    EXPECT_EQ(test.shell.calls().back().showCommand, 1);
}

TEST_F(HelpCommands, SettingThePathKeepsCancelAndStoresExactText)
{
    storeHelpPath(u"/docs/old.doc");
    // Moving the window to 1200,900 decides where the input box appears, which is checked at the
    // end.
    window.form().windowMoved(1200, 900);

    test.dialogs.answerNextInputBox(u""); // Cancel, or OK on an empty field
    window.menu_HelpFilePathSet_Click();
    EXPECT_EQ(storedHelpPath(), u"/docs/old.doc");

    // Leading and trailing spaces are kept in the stored value.
    test.dialogs.answerNextInputBox(u"  /docs/new file.doc ");
    window.menu_HelpFilePathSet_Click();
    EXPECT_EQ(storedHelpPath(), u"  /docs/new file.doc ");

    window.menu_HelpFilePathSet_Click(); // shows what was stored last
    ASSERT_EQ(test.dialogs.inputBoxes().size(), 3u);
    const testing::InputBoxCall& box = test.dialogs.inputBoxes()[2];
    EXPECT_EQ(box.prompt, u"Help file path and name:");
    EXPECT_EQ(box.title, u"Tarnwick - Set Help file location.");
    EXPECT_EQ(box.defaultText, u"  /docs/new file.doc ");
    EXPECT_EQ(box.x, 1200.0f);
    EXPECT_EQ(box.y, 900.0f);
    // The first box offered the value stored before any change.
    EXPECT_EQ(test.dialogs.inputBoxes()[0].defaultText, u"/docs/old.doc");
}

// Typing only blanks deletes the value, so the read falls back to its default and reports 2; Help
// then launches nothing and shows no box, unlike a stored path of blanks.
TEST_F(HelpCommands, BlanksClearThePathAndHelpFallsSilent)
{
    storeHelpPath(u"/docs/old.doc");
    test.dialogs.answerNextInputBox(u"   ");
    window.menu_HelpFilePathSet_Click();
    std::int32_t status = 0;
    EXPECT_EQ(storedHelpPath(&status), u"<none>");
    EXPECT_EQ(status, 2);

    window.menu_Help_Click();
    EXPECT_TRUE(test.shell.calls().empty());
    EXPECT_TRUE(test.dialogs.msgBoxes().empty());
}

} // namespace
} // namespace tarnwick
