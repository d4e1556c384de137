#include "platform/posix/PosixProfile.h"
#include "support/ProfileFixture.h"
#include "support/TempFolder.h"
#include "support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace tarnwick::testing {
namespace {

using namespace std::string_literals;

class Profile : public ProfileFixture {
protected:
    Profile()
        : ProfileFixture(std::make_unique<posix::PosixProfile>())
    {
    }

    std::string content() const { return TempFolder::read(m_file); }
};

// The reads every backend answers alike are in the shared table (win/ProfileTest.cpp); these
// are where Wine is no guide to Windows, or the POSIX layer goes further.

TEST_F(Profile, TakesALineStartingWithASemicolonForAComment)
{
    // Wine finds ";Commented" as a key when asked for it by that name; here the line is a
    // comment to a lookup as it is to the listing of keys on either backend.
    EXPECT_EQ(get("Main", ";Commented", "d").text, "d");
}

TEST_F(Profile, MissingKeySetsFileNotFound)
{
    // Windows sets 2 when the file holds no such key; Wine leaves the last error as it was.
    EXPECT_EQ(put("Main", "Na=me", "x"), 0);
    EXPECT_EQ(get("Main", "Missing", "d").text, "d");
    EXPECT_EQ(m_profile->GetLastError(), 0u + win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(get("Main", "Name", "d").text, "Value");
    EXPECT_EQ(m_profile->GetLastError(), 0u + win::ERROR_SUCCESS);
}

TEST_F(Profile, AQuotedValueThatFitsExactlyIsWhole)
{
    // The buffer holds the unquoted text and its null, so nothing is cut. Wine cuts one
    // character off a quoted value that fits exactly.
    std::string buffer(16, '#');
    EXPECT_EQ(m_profile->GetPrivateProfileStringA(
                  "Main", "Quoted", "", buffer.data(), 10, m_file.c_str()),
        9u);
    EXPECT_EQ(buffer.substr(0, 11), "in quotes\0#"s);
}

TEST_F(Profile, ACutListEndsInTwoNulls)
{
    // Wine closes a cut list with one null and leaves the buffer's last byte as it was.
    std::string buffer(16, '#');
    EXPECT_EQ(m_profile->GetPrivateProfileStringA(
                  "Other Section", nullptr, "", buffer.data(), 8, m_file.c_str()),
        6u);
    EXPECT_EQ(buffer.substr(0, 9), "Name\0T\0\0#"s);
}

TEST_F(Profile, WriteChangesOnlyItsOwnLine)
{
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* text;
        std::string from; // replaced in the sample by `to`
        std::string to;
    };
    const std::vector<Case> cases {
        { "existing key keeps its spelling", "MAIN", "spaced key", "new",
            "  Spaced Key  =   spaced value   \r\n", "  Spaced Key  =new\r\n" },
        { "first of two equal keys", "Main", "Name", "changed", "Name=Value\r\n",
            "Name=changed\r\n" },
        { "new key after the section's last line", "Main", "Added", "1", "SpaceAfterSign=- 7\r\n",
            "SpaceAfterSign=- 7\r\nAdded=1\r\n" },
        { "new key in the last section", "Other Section", "New", "x", "no line break",
            "no line break\nNew=x\n" },
        { "new section at the end", "Fresh", "Key", "v", "no line break",
            "no line break\n[Fresh]\nKey=v\n" },
        { "key removed", "Main", "Negative", nullptr, "Negative=-7\r\n", "" },
        { "section removed", "other section", nullptr, nullptr,
            "  [ Other Section ]  ; a comment after the header\nName=other\n"
            "\tTabbed\t=\ttabbed\t\nLast=no line break",
            "" },
        { "blank value", "Main", "Word", "", "Word=abc\r\n", "Word=\r\n" },
        { "quotes kept as written", "Main", "Word", "\"q\"", "Word=abc\r\n", "Word=\"q\"\r\n" },
        { "key before the first header", "", "Top", "1", "; settings written by hand\r\n",
            "; settings written by hand\r\nTop=1\r\n" },
    };
    for (const Case& c : cases) {
        TempFolder::write(m_file, kProfileSample);
        std::string expected = kProfileSample;
        expected.replace(expected.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(put(c.section, c.key, c.text), 1) << c.what;
        EXPECT_EQ(content(), expected) << c.what;
    }
    // Removing what is not there leaves the file as it was.
    TempFolder::write(m_file, kProfileSample);
    EXPECT_EQ(put("Main", "Nothing", nullptr), 1);
    EXPECT_EQ(put("Nothing", nullptr, nullptr), 1);
    EXPECT_EQ(content(), kProfileSample);
}

TEST_F(Profile, WriteKeepsTheFilesOwnFormAndLineBreaks)
{
    // The two-backend table shows what a write to such files reads back as; these are the
    // bytes, which Windows would lay out anew.
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        const char* text;
        std::string after;
    };
    const std::vector<Case> cases {
        { "lone CRs", "[Main]\rName=Value\rOther=2\r", "Main", "Name", "x",
            "[Main]\rName=x\rOther=2\r" },
        { "new key after lone CRs", "[Main]\rName=Value", "Main", "New", "x",
            "[Main]\rName=Value\rNew=x\r" },
        { "UTF-16 names and values", utf16le(u"[\u00dcber]\r\nK\u00eby=v\r\n"), "\u00fcBER",
            "K\u00cbY", "\u00e9t\u00e9", utf16le(u"[\u00dcber]\r\nK\u00eby=\u00e9t\u00e9\r\n") },
        { "new section in a UTF-16 file", utf16le(u"[A]\r\n"), "B", "k", "v",
            utf16le(u"[A]\r\n[B]\r\nk=v\r\n") },
        // What cannot be decoded is kept as it was: a lone surrogate, an odd last byte.
        { "UTF-16 lines not written stay byte for byte",
            utf16le(u"[A]\r\nx=\xD800\r\nk=1\r\ny=\xDC00z\r\n") + "\x41", "A", "k", "2",
            utf16le(u"[A]\r\nx=\xD800\r\nk=2\r\ny=\xDC00z\r\n") + "\x41" },
        { "new key before an odd last byte", utf16le(u"[A]\r\nk=1\r\n") + "\x41", "A", "n", "2",
            utf16le(u"[A]\r\nk=1\r\nn=2\r\n") + "\x41" },
        { "UTF-16BE names and values", utf16be(u"[\u00dcber]\r\nK\u00eby=v\r\nx=\xD800\r\n"),
            "\u00fcBER", "K\u00cbY", "\u00e9t\u00e9",
            utf16be(u"[\u00dcber]\r\nK\u00eby=\u00e9t\u00e9\r\nx=\xD800\r\n") },
        { "new section in a UTF-16BE file", utf16be(u"[A]\r\n"), "B", "k", "v",
            utf16be(u"[A]\r\n[B]\r\nk=v\r\n") },
        { "UTF-8 mark stays first", "\xEF\xBB\xBFk=1\n[A]\n", "", "k", "2",
            "\xEF\xBB\xBFk=2\n[A]\n" },
    };
    for (const Case& c : cases) {
        TempFolder::write(m_file, c.before);
        EXPECT_EQ(put(c.section, c.key, c.text), 1) << c.what;
        EXPECT_EQ(content(), c.after) << c.what;
    }
    TempFolder::write(m_file, utf16le(u"[\u00dcber]\r\nK\u00eby=\u00e9t\u00e9\r\n"));
    EXPECT_EQ(get("\u00fcber", "k\u00ebY", "d").text, "\u00e9t\u00e9");
    TempFolder::write(m_file, utf16be(u"[\u00dcber]\r\nK\u00eby=\u00e9t\u00e9\r\n"));
    EXPECT_EQ(get("\u00fcber", "k\u00ebY", "d").text, "\u00e9t\u00e9");
}

TEST_F(Profile, AKeyListingWithNoKeysClosesTheDefaultAsAList)
{
    // Wine copies the default with one null; Windows closes it as the list it stands for.
    std::string buffer(16, '#');
    EXPECT_EQ(m_profile->GetPrivateProfileStringA(
                  "Missing", nullptr, "dflt", buffer.data(), 16, m_file.c_str()),
        4u);
    EXPECT_EQ(buffer.substr(0, 7), "dflt\0\0#"s);
}

TEST_F(Profile, WriteReplacesTheFileWholeAndKeepsItsPermissions)
{
    ASSERT_EQ(chmod(m_file.c_str(), 0640), 0);
    const std::string linked = m_folder.file("link.ini");
    std::filesystem::create_symlink(m_file, linked);

    ASSERT_EQ(put("Main", "Name", "through the link", linked), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(linked)); // the file it names was replaced
    EXPECT_EQ(get("Main", "Name", "").text, "through the link");
    struct stat info { };
    ASSERT_EQ(stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> { "link.ini", "settings.ini" }));
}

// A missing folder and a folder in the file's place are in the shared table. A read-only
// file is here: Wine, run as root, writes it anyway.
TEST_F(Profile, FailedWritesSayWhyAndChangeNothing)
{
    const std::string readOnly = m_folder.file("readonly.ini");
    TempFolder::write(readOnly, kProfileSample);
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);

    struct Case {
        const char* what;
        std::string file;
        const char* section;
        const char* key;
        const char* text;
        win::DWORD error;
    };
    const std::vector<Case> cases {
        { "read-only file", readOnly, "Main", "Name", "x", win::ERROR_ACCESS_DENIED },
        { "read-only file, removal", readOnly, "Main", nullptr, nullptr, win::ERROR_ACCESS_DENIED },
        { "line break in a value", m_file, "Main", "Name", "x\r\n[Evil]",
            win::ERROR_INVALID_PARAMETER },
        { "bracket in a section", m_file, "Ma]in", "Name", "x", win::ERROR_INVALID_PARAMETER },
        { "equals in a key", m_file, "Main", "Na=me", "x", win::ERROR_INVALID_PARAMETER },
        { "key that reads as a header", m_file, "Main", "[Main", "x",
            win::ERROR_INVALID_PARAMETER },
        { "key that reads as a comment", m_file, "Main", " ;Name", "x",
            win::ERROR_INVALID_PARAMETER },
        { "no section", m_file, nullptr, "Name", "x", win::ERROR_INVALID_PARAMETER },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(put(c.section, c.key, c.text, c.file), 0) << c.what;
        EXPECT_EQ(m_profile->GetLastError(), c.error) << c.what;
    }
    EXPECT_EQ(TempFolder::read(readOnly), kProfileSample);
    EXPECT_EQ(content(), kProfileSample);
}

TEST_F(Profile, LastErrorBelongsToTheCallingThread)
{
    EXPECT_EQ(put("Main", "Na=me", "x"), 0);
    std::thread other([this] { EXPECT_EQ(put("Main", "Name", "fine"), 1); });
    other.join();
    EXPECT_EQ(m_profile->GetLastError(), 0u + win::ERROR_INVALID_PARAMETER);
}

} // namespace
} // namespace tarnwick::testing
