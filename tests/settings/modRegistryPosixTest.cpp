/*
 * Runs the store over PosixProfile and the fixture's registry, with a CountingRegistry in between,
 * so TearDown fails any test that leaves a key open or closes one twice. The suite installs
 * GlibCaseMapping and the UTF-8 code page once and removes both at its end. Each test builds a
 * fresh counting layer and store in SetUp, after the fixture's own setup has made m_registry. The
 * file machineFile() names holds the HKEY_LOCAL_MACHINE values, so tests compare its bytes before
 * and after refused calls.
 */
#include "settings/modRegistry.h"

#include "platform/posix/GlibCaseMapping.h"
#include "platform/posix/PosixProfile.h"
#include "platform/posix/RegistryFixture.h"
#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"
#include "settings/CountingRegistry.h"
#include "settings/IniSample.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

// What the store does on the POSIX layer alone: its store files, their permissions, and
// the names and texts the layer refuses where Windows would take them.
namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
using rt::Variant;

class PosixSettings : public RegistryFixture {
protected:
    static void SetUpTestSuite()
    {
        rt::installCaseMapping(&s_caseMapping);
        rt::installCodePage(&rt::utf8CodePage());
    }
    static void TearDownTestSuite()
    {
        rt::installCaseMapping(nullptr);
        rt::installCodePage(nullptr);
    }
    void SetUp() override
    {
        RegistryFixture::SetUp();
        m_counting = std::make_unique<CountingRegistry>(*m_registry);
        // The store talks only to the counting layer, so every key it opens passes through the
        // count.
        m_store = std::make_unique<modRegistry>(*m_counting, m_profile);
    }
    void TearDown() override
    {
        EXPECT_EQ(m_counting->openKeys(), 0u) << "a key was left open";
        EXPECT_EQ(m_counting->strayCloses, 0) << "a key was closed twice";
        RegistryFixture::TearDown();
    }
    rt::Text iniLocation(const std::string& name, std::string_view content)
    {
        const std::string path = m_folder.file(name);
        TempFolder::write(path, content);
        return rt::fromAnsi(path);
    }

    static inline posix::GlibCaseMapping s_caseMapping;
    posix::PosixProfile m_profile;
    std::unique_ptr<CountingRegistry> m_counting;
    std::unique_ptr<modRegistry> m_store;
};

constexpr rt::TextView kMachine = u"HKEY_LOCAL_MACHINE";

TEST_F(PosixSettings, HiddenFileIsNoIniLocation)
{
    TempFolder::write(m_folder.file(".hidden.ini"), "");
    // A name starting with a dot answers 0, not the 1 an INI location gets, even though the file
    // exists.
    EXPECT_EQ(m_store->RegRootFromName(rt::fromAnsi(m_folder.file(".hidden.ini"))), 0u);
}

TEST_F(PosixSettings, DeletingWhatIsNotThereMakesNoStore)
{
    EXPECT_EQ(m_store->RegValueDelete(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName"), 0);
    // Deleting from a hive with no store file answers 0 and does not create the file.
    EXPECT_FALSE(std::filesystem::exists(machineFile()));
}

TEST_F(PosixSettings, RegistryRefusalsPassThroughUnchanged)
{
    ASSERT_EQ(m_store->RegValueWrite(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S",
                  Variant(u"/opt/help.doc")),
        0);
    // Mode 0444 makes the store file read-only: the write and the delete below answer 5, while the
    // read still answers 0 with the old text.
    ASSERT_EQ(chmod(machineFile().c_str(), 0444), 0);
    const std::string before = TempFolder::read(machineFile());
    EXPECT_EQ(m_store->RegValueWrite(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"/elsewhere")),
        5);
    EXPECT_EQ(m_store->RegValueDelete(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName"), 5);
    rt::Text text;
    EXPECT_EQ(m_store->RegValueRead(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u""), text),
        0);
    EXPECT_EQ(text, u"/opt/help.doc");
    // None of the refused calls changed a byte of the file.
    EXPECT_EQ(TempFolder::read(machineFile()), before);
    // Other hives live in a store of their own.
    EXPECT_EQ(m_store->RegValueWrite(
                  u"HKCU", u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"/mine")),
        0);
}

TEST_F(PosixSettings, HostileNamesGetAClearStatusAndLeaveTheStoreFileAsItWas)
{
    ASSERT_EQ(m_store->RegValueWrite(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"keep")),
        0);
    const std::string before = TempFolder::read(machineFile());
    // The s suffix keeps the text after the embedded null, so the name is 18 characters, not 12.
    const rt::Text withNull = u"HelpFileName\0Other"s;
    // 1 << 20 is 1,048,576 characters, refused here with 87 for both key path and value name.
    const rt::Text megabyte(1 << 20, u'k');
    struct Case {
        const char* what;
        rt::Text path;
        rt::Text name;
        std::int32_t writeStatus;
        std::int32_t deleteStatus;
    };
    const std::vector<Case> cases {
        { "null in the value name", u"SOFTWARE\\Tarnwick", withNull, 87, 87 },
        { "null in the key path", u"SOFTWARE\\Tarnwick\0\\x"s, u"HelpFileName", 87, 87 },
        { "1 MB key path", megabyte, u"HelpFileName", 87, 87 },
        { "1 MB value name", u"SOFTWARE\\Tarnwick", megabyte, 87, 87 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            m_store->RegValueWrite(kMachine, c.path, c.name, u"S", Variant(u"bad")), c.writeStatus)
            << c.what;
        EXPECT_EQ(m_store->RegValueDelete(kMachine, c.path, c.name), c.deleteStatus) << c.what;
    }
    // After all eight refused calls, the file still holds only what the first write made.
    EXPECT_EQ(TempFolder::read(machineFile()), before);
}

// Wine's profile functions write the whole file anew (line endings, blank lines and the
// blanks around names change); the POSIX layer touches only the line it changes.
TEST_F(PosixSettings, IniWriteKeepsEveryOtherLineByteForByte)
{
    const rt::Text ini = iniLocation("settings.ini", kIni);
    const std::string file = rt::toAnsi(ini);
    // Section and key match regardless of letter case; the existing line keeps its spelling and
    // the blank before the equals sign, and only the text after it changes, giving Key =7.
    EXPECT_EQ(m_store->RegValueWrite(ini, u"SECTION", u"key", u"S", Variant(std::int32_t(7))), 0);
    EXPECT_EQ(TempFolder::read(file),
        "; kept as it is\n[Section]\nKey =7\nNumber=42\n\n[Other]\nKey=other\n");
    // Deleting from an INI file blanks the value: Number= stays in place, and a missing key is
    // added at the end of its section as Added=.
    EXPECT_EQ(m_store->RegValueDelete(ini, u"Section", u"Number"), 0);
    EXPECT_EQ(m_store->RegValueDelete(ini, u"Other", u"Added"), 0);
    EXPECT_EQ(TempFolder::read(file),
        "; kept as it is\n[Section]\nKey =7\nNumber=\n\n[Other]\nKey=other\nAdded=\n");
}

// Wine, run as root, writes a read-only file all the same; the mended fault (the profile
// function's error, not 0) shows here.
TEST_F(PosixSettings, FailingIniWriteAnswersTheProfileError)
{
    const rt::Text ini = iniLocation("readonly.ini", kIni);
    const std::string file = rt::toAnsi(ini);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // Both calls answer 5, and the file is still exactly the sample.
    EXPECT_EQ(m_store->RegValueWrite(ini, u"Section", u"Key", u"S", Variant(u"x")), 5);
    EXPECT_EQ(m_store->RegValueDelete(ini, u"Section", u"Key"), 5);
    EXPECT_EQ(TempFolder::read(file), kIni);
}

// Windows would write the line break into the file and so make a new section; the POSIX
// layer refuses it.
TEST_F(PosixSettings, IniTextThatWouldBreakItsLineIsRefused)
{
    const rt::Text writable = iniLocation("writable.ini", kIni);
    // The CR LF inside the text answers 87, and nothing reaches the file.
    EXPECT_EQ(
        m_store->RegValueWrite(writable, u"Section", u"Key", u"S", Variant(u"x\r\n[Evil]")), 87);
    EXPECT_EQ(TempFolder::read(rt::toAnsi(writable)), kIni);
}

} // namespace
} // namespace tarnwick::testing
