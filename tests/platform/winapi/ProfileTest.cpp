#include "support/Backends.h"
#include "support/ProfileFixture.h"
#include "support/TempFolder.h"
#include "support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The INI file functions' answers, on real files in a temporary folder: the POSIX layer on
// Linux, Windows' own functions under Wine. Three differences are deliberate and live in the
// POSIX layer's own tests (PosixProfileTest): a write there keeps every other line of the
// file byte for byte, where Windows rewrites the file in its own layout; it refuses names
// and texts that would break the file apart (line breaks, ']' in a section, '=' in a key),
// which Windows writes as they stand; and it answers a few cases as Windows documents them
// where Wine does not.
namespace tarnwick::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Profile : public ProfileFixture {
protected:
    Profile()
        : ProfileFixture(makeProfile())
    {
    }
};

TEST_F(Profile, ReadsValuesTheWayWindowsDoes)
{
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        std::string expected;
    };
    const std::vector<Case> cases {
        { "Main", "Name", "d", "Value" }, // the first of two equal keys
        { "MAIN", "nAmE", "d", "Value" },
        { "  Main ", " Name\t", "d", "Value" },
        { "Main", "Spaced Key", "d", "spaced value" },
        { "Main", "Quoted", "d", "in quotes" },
        { "Main", "Single", "d", "single" },
        { "Main", "Mismatched", "d", "\"abc'" },
        { "Main", "Empty", "d", "" },
        { "Main", "Commented", "d", "d" },
        { "Main", "NoEquals", "d", "d" },
        // Only spaces are dropped from the end of a default, not tabs, nor leading blanks.
        { "Main", "Missing", "fallback   ", "fallback" },
        { "Main", "Missing", "fallback \t ", "fallback \t" },
        { "Main", "Missing", "fallback\t", "fallback\t" },
        { "Main", "Missing", "  lead", "  lead" },
        { "Main", "Missing", nullptr, "" },
        // A default in matching quotes loses them; one made only of blanks keeps the first.
        { "Main", "Missing", "\"quoted\"", "quoted" },
        { "Main", "Missing", "'single'  ", "single" },
        { "Main", "Missing", "\"", "\"" },
        { "Main", "Missing", "   ", " " },
        { "Missing", "Name", "d", "d" },
        { "Other Section", "Name", "d", "other" },
        { "other section", "TABBED", "d", "tabbed" },
        { "Other Section", "Last", "d", "no line break" },
        { "Other Section", "Quoted", "d", "d" },
    };
    for (const Case& c : cases) {
        const Got got = get(c.section, c.key, c.fallback);
        EXPECT_EQ(got.text, c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(got.count, c.expected.size()) << c.section << "/" << c.key;
    }
    EXPECT_EQ(get("Main", "Name", "d", 256, m_folder.file("missing.ini")).text, "d");
    EXPECT_EQ(m_profile->GetLastError(), 0u + win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Profile, CutsATextToTheBufferAndCountsWhatItCopied)
{
    struct Case {
        const char* key;
        const char* fallback;
        win::DWORD size;
        win::DWORD count;
        std::string buffer; // as left, up to the first '#'
    };
    const std::vector<Case> cases {
        { "Name", "", 1, 0, "\0"s },
        { "Name", "", 2, 1, "V\0"s },
        { "Name", "", 4, 3, "Val\0"s },
        { "Name", "", 5, 4, "Valu\0"s }, // one short
        { "Name", "", 6, 5, "Value\0"s }, // an exact fit
        { "Name", "", 50, 5, "Value\0"s },
        // The quotes go before the text is cut, so they cost no room (an exact fit of a
        // quoted value is the POSIX layer's own table).
        { "Quoted", "", 2, 1, "i\0"s },
        { "Quoted", "", 5, 4, "in q\0"s },
        { "Quoted", "", 50, 9, "in quotes\0"s },
        // The default is cut by the same rule.
        { "Missing", "defaulted", 1, 0, "\0"s },
        { "Missing", "defaulted", 4, 3, "def\0"s },
        { "Missing", "defaulted", 10, 9, "defaulted\0"s },
    };
    for (const Case& c : cases) {
        std::string buffer(64, '#');
        EXPECT_EQ(m_profile->GetPrivateProfileStringA(
                      "Main", c.key, c.fallback, buffer.data(), c.size, m_file.c_str()),
            c.count)
            << c.key << " in " << c.size;
        EXPECT_EQ(buffer.substr(0, buffer.find('#')), c.buffer) << c.key << " in " << c.size;
    }
    std::string untouched(8, '#');
    EXPECT_EQ(m_profile->GetPrivateProfileStringA(
                  "Main", "Name", "", untouched.data(), 0, m_file.c_str()),
        0u);
    EXPECT_EQ(untouched, std::string(8, '#'));
}

TEST_F(Profile, ListsSectionsAndKeysWhenTheirNameIsNull)
{
    std::string buffer(256, '#');
    win::DWORD count = m_profile->GetPrivateProfileStringA(
        nullptr, nullptr, "", buffer.data(), 256, m_file.c_str());
    EXPECT_EQ(buffer.substr(0, count + 1), "Main\0Other Section\0\0"s);
    count = m_profile->GetPrivateProfileStringA(
        "Other Section", nullptr, "", buffer.data(), 256, m_file.c_str());
    EXPECT_EQ(buffer.substr(0, count + 1), "Name\0Tabbed\0Last\0\0"s);
    // A list that does not fit is cut and counts the size less 2 (its closing null is the
    // POSIX layer's own table).
    count = m_profile->GetPrivateProfileStringA(
        "Other Section", nullptr, "", buffer.data(), 8, m_file.c_str());
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(buffer.substr(0, 7), "Name\0T\0"s);
}

TEST_F(Profile, ReadsNumbers)
{
    struct Case {
        const char* key;
        win::INT fallback;
        win::UINT expected;
    };
    const std::vector<Case> cases {
        { "Number", 5, 42 },
        { "Padded", 5, 42 },
        { "Negative", 5, static_cast<win::UINT>(-7) },
        { "Plus", 5, 3 },
        { "Trailing", 5, 42 },
        { "Hex", 5, 31 },
        { "Word", 5, 0 },
        { "QuotedNumber", 5, 7 },
        { "Wrapping", 5, 1 },
        // Blanks inside the quotes go before the digits; only a lower-case base prefix counts.
        { "QuotedBlank", 5, 42 },
        { "UpperHex", 5, 0 },
        { "Octal", 5, 15 },
        { "Binary", 5, 5 },
        { "SpaceAfterSign", 5, 0 },
        { "Empty", 5, 5 },
        { "NoEquals", 5, 5 },
        { "Missing", 5, 5 },
        { "Missing", -1, static_cast<win::UINT>(-1) },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            m_profile->GetPrivateProfileIntA("main", c.key, c.fallback, m_file.c_str()), c.expected)
            << c.key;
    }
    EXPECT_EQ(
        m_profile->GetPrivateProfileIntA("Main", "Number", 5, m_folder.file("missing.ini").c_str()),
        5u);
}

TEST_F(Profile, WrittenValuesReadBackAndTheRestStays)
{
    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* text;
        const char* readSection;
        const char* readKey;
        std::string expected; // "gone" when the key must be missing
    };
    const std::vector<Case> cases {
        { "existing key", "Main", "Word", "changed", "Main", "Word", "changed" },
        { "names without regard to case or blanks", " MAIN ", " spaced key ", "new", "Main",
            "Spaced Key", "new" },
        { "first of two equal keys", "Main", "Name", "changed", "Main", "Name", "changed" },
        { "blanks around the value", "Main", "Word", "  padded  ", "Main", "Word", "padded" },
        { "quotes around the value", "Main", "Word", "\"q\"", "Main", "Word", "q" },
        { "blank value", "Main", "Word", "", "Main", "Word", "" },
        { "new key in an existing section", "Main", "Added", "1", "main", "ADDED", "1" },
        { "new key in the last section", "Other Section", "New", "x", "Other Section", "New", "x" },
        { "new section", "Fresh", "Key", "v", "fresh", "key", "v" },
        { "key removed", "Main", "Negative", nullptr, "Main", "Negative", "gone" },
        { "section removed", "other section", nullptr, nullptr, "Other Section", "Last", "gone" },
    };
    int number = 0;
    for (const Case& c : cases) {
        // A file of its own for each case: nothing a backend keeps of a file can leak over.
        const std::string file = m_folder.file("write" + std::to_string(++number) + ".ini");
        TempFolder::write(file, kProfileSample);
        EXPECT_EQ(put(c.section, c.key, c.text, file), 1) << c.what;
        EXPECT_EQ(get(c.readSection, c.readKey, "gone", 256, file).text, c.expected) << c.what;
        if (std::string(c.readKey) != "Negative") {
            EXPECT_EQ(get("Main", "Negative", "gone", 256, file).text, "-7") << c.what;
        }
        if (std::string(c.readSection) == "Main") {
            EXPECT_EQ(get("Other Section", "Last", "gone", 256, file).text, "no line break")
                << c.what;
        }
    }
    // Removing what is not there succeeds and leaves the rest.
    EXPECT_EQ(put("Main", "Nothing", nullptr), 1);
    EXPECT_EQ(put("Nothing", nullptr, nullptr), 1);
    EXPECT_EQ(get("Main", "Name", "gone").text, "Value");
}

TEST_F(Profile, WriteCreatesAMissingFileInAnExistingFolder)
{
    const std::string fresh = m_folder.file("fresh.ini");
    EXPECT_EQ(put("Section", "Key", "value", fresh), 1);
    EXPECT_EQ(TempFolder::read(fresh), "[Section]\r\nKey=value\r\n");
    EXPECT_EQ(put("Section", "Key", nullptr, m_folder.file("never.ini")), 1);
    EXPECT_FALSE(fs::exists(m_folder.file("never.ini")));
}

// A read-only file is the POSIX layer's own table: Wine, run as root, writes it anyway.
TEST_F(Profile, FailedWritesSayWhyAndChangeNothing)
{
    fs::create_directory(m_folder.file("folder.ini"));

    struct Case {
        const char* what;
        std::string file;
        win::DWORD error;
    };
    const std::vector<Case> cases {
        { "missing folder", m_folder.file("nowhere/a.ini"), win::ERROR_PATH_NOT_FOUND },
        { "a folder", m_folder.file("folder.ini"), win::ERROR_ACCESS_DENIED },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(put("Main", "Name", "x", c.file), 0) << c.what;
        EXPECT_EQ(m_profile->GetLastError(), c.error) << c.what;
    }
    EXPECT_FALSE(fs::exists(m_folder.file("nowhere")));
    EXPECT_TRUE(fs::is_directory(m_folder.file("folder.ini")));
}

TEST_F(Profile, ReadsEveryShapeOfFileWindowsReads)
{
    struct Case {
        const char* what;
        std::string content;
        const char* section;
        const char* key;
        std::string expected;
    };
    const std::vector<Case> cases {
        { "UTF-16 file", utf16le(u"[Main]\r\nName=wide\r\n"), "MAIN", "name", "wide" },
        { "UTF-16BE file", utf16be(u"[Main]\r\nName=wide\r\n"), "MAIN", "name", "wide" },
        { "lone CR ends a line", "[Main]\rName=Value\rOther=2\r", "Main", "Other", "2" },
        { "last line ended by CR", "[Main]\r\nk=v\r", "Main", "k", "v" },
        { "null ends a value", "[Main]\r\nName=ab\0cd\r\n"s, "Main", "Name", "ab" },
        { "key before the first header", "Top=1\r\n[Main]\r\nName=x\r\n", "", "Top", "1" },
        { "...is not in the next section", "Top=1\r\n[Main]\r\n", "Main", "Top", "d" },
        { "header name runs to the last ]", "[a]b]\r\nk=1\r\n", "a]b", "k", "1" },
        { "[ without ] is no header", "[Main]\r\n[Broken\r\nk=1\r\n", "Main", "k", "1" },
        { "...and opens no section", "[Main]\r\n[Broken\r\nk=1\r\n", "Broken", "k", "d" },
    };
    for (const Case& c : cases) {
        TempFolder::write(m_file, c.content);
        EXPECT_EQ(get(c.section, c.key, "d").text, c.expected) << c.what;
    }
}

TEST_F(Profile, ListsSectionsAndKeysOfEveryShapeOfFile)
{
    struct Case {
        const char* what;
        std::string content;
        const char* section; // null lists the sections
        std::string expected; // up to the count, then the list's closing null
    };
    const std::vector<Case> cases {
        { "no unnamed section is listed", "Top=1\r\n[]\r\nk=2\r\n[Main]\r\n", nullptr,
            "Main\0\0"s },
        { "keys before the first header", "Top=1\r\nNext=2\r\n[Main]\r\nk=3\r\n", "",
            "Top\0Next\0\0"s },
        { "UTF-16 file", utf16le(u"[One]\r\na=1\r\n[Two]\r\n"), nullptr, "One\0Two\0\0"s },
        { "lone CRs", "[One]\ra=1\rb=2\r[Two]\r", "One", "a\0b\0\0"s },
        // With no keys to list, the default is copied (its closing null is the POSIX table's).
        { "missing section", "[Main]\r\nk=1\r\n", "Missing", "dflt\0"s },
        { "section without keys", "[Empty]\r\n[Main]\r\nk=1\r\n", "Empty", "dflt\0"s },
    };
    for (const Case& c : cases) {
        TempFolder::write(m_file, c.content);
        std::string buffer(64, '#');
        const win::DWORD count = m_profile->GetPrivateProfileStringA(
            c.section, nullptr, "dflt", buffer.data(), 64, m_file.c_str());
        EXPECT_EQ(buffer.substr(0, count + 1), c.expected) << c.what;
    }
}

TEST_F(Profile, WritesEveryShapeOfFileWithoutDamage)
{
    // A write to a UTF-16 file stays UTF-16 of the same byte order; one to a file of lone
    // CRs changes the key in place rather than adding a second copy; one to section ""
    // goes before the first header, with no "[]" header added.
    for (const auto& encode : { utf16le, utf16be }) {
        TempFolder::write(m_file, encode(u"[Main]\r\nName=Value\r\n"));
        EXPECT_EQ(put("Main", "Added", "1"), 1);
        const std::string wide = TempFolder::read(m_file);
        EXPECT_EQ(wide.substr(0, 2), encode(u"").substr(0, 2));
        EXPECT_NE(wide.find(encode(u"Added=1").substr(2)), std::string::npos);
        EXPECT_EQ(wide.find("Added=1"), std::string::npos);
        EXPECT_EQ(get("Main", "Name", "d").text, "Value");
        EXPECT_EQ(get("Main", "Added", "d").text, "1");
    }

    TempFolder::write(m_file, "[Main]\rName=Value\rOther=2\r");
    EXPECT_EQ(put("Main", "Name", "changed"), 1);
    EXPECT_EQ(get("Main", nullptr, "").text, "Name\0Other\0"s);
    EXPECT_EQ(get("Main", "Name", "d").text, "changed");

    TempFolder::write(m_file, "[Main]\r\nName=Value\r\n");
    EXPECT_EQ(put("", "Top", "1"), 1);
    EXPECT_EQ(get("", "Top", "d").text, "1");
    EXPECT_EQ(get("Main", "Top", "d").text, "d");
    EXPECT_EQ(get(nullptr, nullptr, "").text, "Main\0"s);
    EXPECT_EQ(TempFolder::read(m_file).find("[]"), std::string::npos);
}

TEST_F(Profile, FlushFormAnswersFalse)
{
    // All of section, key and text null asks to flush the cache of INI files; Windows
    // answers FALSE whatever it did. The last error is cleared only when the file named
    // exists.
    struct Case {
        const char* what;
        const char* file;
        win::DWORD error;
    };
    const std::string missing = m_folder.file("missing.ini");
    const std::vector<Case> cases {
        { "no file", nullptr, win::ERROR_FILE_NOT_FOUND },
        { "an existing file", m_file.c_str(), win::ERROR_SUCCESS },
        { "a missing file", missing.c_str(), win::ERROR_FILE_NOT_FOUND },
    };
    for (const Case& c : cases) {
        get("Main", "Name", "d", 256, missing); // leaves 2 as the last error
        EXPECT_EQ(m_profile->WritePrivateProfileStringA(nullptr, nullptr, nullptr, c.file), 0)
            << c.what;
        EXPECT_EQ(m_profile->GetLastError(), c.error) << c.what;
    }
    EXPECT_EQ(get("Main", "Name", "d").text, "Value");
    EXPECT_FALSE(fs::exists(missing));
}

} // namespace
} // namespace tarnwick::testing
