/*
 * Tests Dir with a single, wildcard-free name: it answers the final part of the path when that
 * names an ordinary, visible file, and an empty text otherwise, unless attributes widen the
 * search. The fixture fills a fresh temporary folder with plain, hidden, star-named and non-ASCII
 * files, a folder, and symbolic links to a file and to the folder.
 */
#include "platform/runtime/Dir.h"
#include "platform/runtime/RuntimeError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tarnwick::rt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class DirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        touch("plain.txt");
        touch(".hidden");
        touch("a*b.txt");
        touch("\xC3\xA4rger.txt"); // "ärger.txt" in UTF-8
        fs::create_directory(m_root / "folder");
        // A link to a file is found like the file; a link to a folder is not.
        fs::create_symlink(m_root / "plain.txt", m_root / "link-to-file");
        fs::create_symlink(m_root / "folder", m_root / "link-to-folder");
    }

    void touch(const std::string& name) { std::ofstream(m_root / name) << "x"; }

    // The fixture's folder as a 16-bit text, ASCII like every temporary folder.
    Text root() const { return fromAscii(m_root.string()); }

    const testing::TempFolder m_folder;
    const fs::path m_root = m_folder.path();
};

TEST_F(DirTest, FindsOnlyOrdinaryVisibleFiles)
{
    struct Case {
        const char16_t* name;
        const char16_t* expected;
    };
    // A trailing separator, a dotfile, a folder or a missing parent each give an empty answer.
    const Case cases[] = {
        { u"/plain.txt", u"plain.txt" },
        { u"/link-to-file", u"link-to-file" },
        { u"/folder", u"" },
        { u"/folder/", u"" },
        { u"/link-to-folder", u"" },
        { u"/missing.txt", u"" },
        { u"/missing/plain.txt", u"" },
        { u"/.hidden", u"" },
        { u"/plain.txt/", u"" },
        { u"/\u00e4rger.txt", u"\u00e4rger.txt" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dir(root() + c.name), c.expected)
            << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
}

TEST_F(DirTest, WildcardsMatchOnlyThemselves)
{
    EXPECT_EQ(Dir(root() + u"/a*b.txt"), u"a*b.txt");
    EXPECT_EQ(Dir(root() + u"/*.txt"), u"");
    EXPECT_EQ(Dir(root() + u"/plain.tx?"), u"");
}

TEST_F(DirTest, BackslashesSeparateFolders)
{
    fs::create_directory(m_root / "sub");
    touch("sub/inner.txt");
    EXPECT_EQ(Dir(root() + u"\\sub\\inner.txt"), u"inner.txt");
}

TEST_F(DirTest, AttributesWidenTheSearch)
{
    // Attribute 2 lets the hidden file through and 16 the folder.
    EXPECT_EQ(Dir(root() + u"/.hidden", 2), u".hidden");
    EXPECT_EQ(Dir(root() + u"/folder", 16), u"folder");
}

TEST_F(DirTest, AnEmbeddedNullIsABadFileName)
{
    try {
        // The s suffix keeps the null and the text after it in the string, which Dir refuses with
        // error 52.
        Dir(root() + u"/plain.txt\0.doc"s);
        FAIL() << "no failure";
    } catch (const RuntimeError& failure) {
        EXPECT_EQ(failure.number(), 52);
        EXPECT_EQ(failure.description(), u"Bad file name or number");
    }
}

TEST(DirWithoutFixtureTest, AnEmptyPathFindsNothing) { EXPECT_EQ(Dir(u""), u""); }

} // namespace
} // namespace tarnwick::rt
