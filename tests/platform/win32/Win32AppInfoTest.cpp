/*
 * Checks that application information is read from a module's version resource. The program's own
 * resource must agree, field by field, with resources::appInformation, the values compiled into
 * the build. Fixture resources loaded by id through VersionResource::ofModule show that
 * appInfoFromVersion takes its values from the resource alone.
 */
#include "platform/win32/Win32AppInfo.h"

#include "resources/AppInformation.h"

#include <gtest/gtest.h>

namespace tarnwick::win32 {
namespace {

// Ids of version resources in the test program: one with strings, one without a translation, and
// one that is absent.
constexpr WORD kFixtureId = 2;
constexpr WORD kUntranslatedId = 3;
constexpr WORD kMissingId = 4;

TEST(Win32AppInfo, TheProgramsOwnResourceCarriesTheBuildsVersionInformation)
{
    const AppInfo compiled = resources::appInformation(u"C:\\Programs");
    const AppInfo info = appInformation(u"C:\\Programs");
    EXPECT_EQ(info.productName, compiled.productName);
    EXPECT_EQ(info.fileDescription, compiled.fileDescription);
    EXPECT_EQ(info.copyright, compiled.copyright);
    EXPECT_EQ(info.website, compiled.website);
    EXPECT_EQ(info.email, compiled.email);
    EXPECT_EQ(info.major, compiled.major);
    EXPECT_EQ(info.minor, compiled.minor);
    EXPECT_EQ(info.revision, compiled.revision);
    EXPECT_EQ(info.programFolder, u"C:\\Programs");

    const auto version = VersionResource::ofModule(nullptr);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->fileVersion()[3], 0);
    EXPECT_EQ(version->text(u"FileVersion"), u"0.00.0004");
}

TEST(Win32AppInfo, ValuesComeFromTheResourceNotFromTheBuild)
{
    const auto version = VersionResource::ofModule(nullptr, kFixtureId);
    ASSERT_TRUE(version);
    const AppInfo info = appInfoFromVersion(*version, u"D:\\");
    EXPECT_EQ(info.productName, u"Fixture"); // the first translation's table only
    EXPECT_EQ(info.fileDescription, u"Says \"hi\".|Then more.");
    EXPECT_EQ(info.copyright, u"");
    EXPECT_EQ(info.website, u"");
    EXPECT_EQ(info.email, u"someone@example.org");
    EXPECT_EQ(info.major, 1);
    EXPECT_EQ(info.minor, 23);
    EXPECT_EQ(info.revision, 45678);
    // The fourth number of the file version is 9 while revision is 45678, so the revision does not
    // come from that number.
    EXPECT_EQ(version->fileVersion()[3], 9);
}

TEST(Win32AppInfo, WithoutATranslationOnlyTheVersionIsRead)
{
    const auto version = VersionResource::ofModule(nullptr, kUntranslatedId);
    ASSERT_TRUE(version);
    const AppInfo info = appInfoFromVersion(*version, u"D:\\");
    EXPECT_EQ(info.productName, u"");
    EXPECT_EQ(info.major, 2);
    EXPECT_EQ(info.minor, 3);
    EXPECT_EQ(info.revision, 4);
    // An id with no resource gives an empty answer.
    EXPECT_FALSE(VersionResource::ofModule(nullptr, kMissingId));
}

} // namespace
} // namespace tarnwick::win32
