#include "platform/win32/Win32AppInfo.h"

#include "resources/AppInformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarnwick::win32 {
namespace {

constexpr WORD kFixtureId = 2;

std::vector<std::byte> rawVersionResource(WORD id)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(16));
    const auto* data = static_cast<const std::byte*>(LockResource(LoadResource(nullptr, found)));
    return { data, data + SizeofResource(nullptr, found) };
}

// Where the entry named `key` starts: its header comes just before its name.
std::size_t entryOffset(const std::vector<std::byte>& block, std::u16string_view key)
{
    std::vector<std::byte> name;
    for (char16_t unit : key) {
        name.push_back(static_cast<std::byte>(unit & 0xFF));
        name.push_back(static_cast<std::byte>(unit >> 8));
    }
    const auto found = std::search(block.begin(), block.end(), name.begin(), name.end());
    return static_cast<std::size_t>(found - block.begin()) - 6;
}

TEST(Win32AppInfo, TheProgramsOwnResourceCarriesTheBuildsVersionInformation)
{
    const forms::AppInfo compiled = resources::appInformation(u"C:\\Programs");
    const forms::AppInfo info = appInformation(u"C:\\Programs");
    EXPECT_EQ(info.productName, compiled.productName);
    EXPECT_EQ(info.fileDescription, compiled.fileDescription);
    EXPECT_EQ(info.copyright, compiled.copyright);
    EXPECT_EQ(info.website, compiled.website);
    EXPECT_EQ(info.email, compiled.email);
    EXPECT_EQ(info.major, compiled.major);
    EXPECT_EQ(info.minor, compiled.minor);
    EXPECT_EQ(info.revision, compiled.revision);
    EXPECT_EQ(info.programFolder, u"C:\\Programs");

    const auto version = moduleVersionResource(nullptr);
    ASSERT_TRUE(version);
    EXPECT_EQ(version->fileVersion[3], 0);
    EXPECT_EQ(version->text(u"FileVersion"), u"0.00.0004");
}

TEST(Win32AppInfo, ValuesComeFromTheResourceNotFromTheBuild)
{
    const auto version = moduleVersionResource(nullptr, kFixtureId);
    ASSERT_TRUE(version);
    const forms::AppInfo info = appInfoFromVersion(*version, u"D:\\");
    EXPECT_EQ(info.productName, u"Fixture"); // the first string table only
    EXPECT_EQ(info.fileDescription, u"Says \"hi\".|Then more.");
    EXPECT_EQ(info.copyright, u"");
    EXPECT_EQ(info.website, u"");
    EXPECT_EQ(info.email, u"someone@example.org");
    EXPECT_EQ(info.major, 1);
    EXPECT_EQ(info.minor, 23);
    EXPECT_EQ(info.revision, 45678);
    EXPECT_EQ(version->fileVersion[3], 9);
}

TEST(Win32AppInfo, ABlockCutShortAnywhereIsRefused)
{
    const std::vector<std::byte> block = rawVersionResource(VS_VERSION_INFO);
    ASSERT_TRUE(parseVersionResource(block));
    for (std::size_t size = 0; size < block.size(); ++size) {
        EXPECT_FALSE(parseVersionResource(std::span(block).first(size))) << size;
    }
}

TEST(Win32AppInfo, DamagedBlocks)
{
    std::vector<std::byte> block = rawVersionResource(kFixtureId);

    // An entry claiming more than its table holds ends the table; earlier entries stay.
    std::vector<std::byte> overrun = block;
    const std::size_t copyright = entryOffset(block, u"LegalCopyright");
    overrun[copyright] = std::byte { 0xFF };
    overrun[copyright + 1] = std::byte { 0x7F };
    const auto partial = parseVersionResource(overrun);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->text(u"ProductName"), u"Fixture");
    EXPECT_EQ(partial->strings.count(u"Email"), 0u);

    // Without the fixed part's signature the block is not version information.
    std::vector<std::byte> unsigned_ = block;
    const std::size_t fixed = entryOffset(block, u"VS_VERSION_INFO") + 6 + 32 + 2;
    unsigned_[fixed] = std::byte { 0 };
    EXPECT_FALSE(parseVersionResource(unsigned_));
}

} // namespace
} // namespace tarnwick::win32
