/*
 * Drives modRegistry through tables of cases: names to root handles, type letters to stored bytes
 * and read-back values, read and write statuses, deletes, refused names, and INI reads and writes.
 * Each test gets a sandboxed registry, a temporary folder and the profile from makeProfile, and
 * the store sees the registry only through a CountingRegistry whose counts TearDown checks. Setup
 * and raw checks go through RegistryCalls on the sandbox's registry directly, so they neither add
 * to nor disturb those counts. Each field is built from fields declared above it, so their order
 * matters.
 */
#include "settings/modRegistry.h"

#include "platform/runtime/CodePage.h"
#include "settings/CountingRegistry.h"
#include "settings/IniSample.h"
#include "support/Backends.h"
#include "support/RegistryCalls.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

// The store's tables, run against the build's own registry and profile functions: the
// POSIX layer in a temporary folder on Linux, Windows' own under Wine.
namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
using rt::Currency;
using rt::Variant;

class Settings : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_texts = std::make_unique<BackendTexts>(); }
    static void TearDownTestSuite() { s_texts.reset(); }

    void TearDown() override
    {
        EXPECT_EQ(m_counting.openKeys(), 0u) << "a key was left open";
        EXPECT_EQ(m_counting.strayCloses, 0) << "a key was closed twice";
    }

    // A key path inside the test's own part of the registry, as the store is given it.
    rt::Text at(rt::TextView path) const
    {
        // The path is converted to ANSI and back, so it must survive the 8-bit code page
        // unchanged.
        return rt::fromAnsi(m_sandbox.keyPath(rt::toAnsi(path)));
    }
    std::string keyAt(const std::string& path) const { return m_sandbox.keyPath(path); }

    // Stores raw bytes under HKEY_LOCAL_MACHINE, past the store's own conversions.
    void storeRaw(
        const std::string& path, const char* name, win::DWORD type, const std::string& bytes)
    {
        const win::HKEY key = m_calls.create(win::HKEY_LOCAL_MACHINE, keyAt(path));
        ASSERT_EQ(m_calls.set(key, name, type, bytes), 0);
        // Closed on the sandbox's registry, not the counting one, since the counting layer never
        // saw this key opened.
        m_sandbox.registry().RegCloseKey(key);
    }
    RegistryCalls::Read queryAt(const std::string& path, const char* name)
    {
        return m_calls.queryAt(win::HKEY_LOCAL_MACHINE, keyAt(path), name);
    }
    bool keyExists(const std::string& path)
    {
        return m_calls.keyExists(win::HKEY_LOCAL_MACHINE, keyAt(path));
    }
    rt::Text iniLocation(const std::string& name, std::string_view content)
    {
        const std::string path = m_folder.file(name);
        TempFolder::write(path, content);
        return rt::fromAnsi(path);
    }

    static inline std::unique_ptr<BackendTexts> s_texts;
    RegistrySandbox m_sandbox;
    RegistryCalls m_calls { m_sandbox.registry() };
    TempFolder m_folder;
    std::unique_ptr<win::Profile> m_profile = makeProfile();
    CountingRegistry m_counting { m_sandbox.registry() };
    modRegistry m_store { m_counting, *m_profile };
};

constexpr rt::TextView kMachine = u"HKEY_LOCAL_MACHINE";

TEST_F(Settings, ResolvesHiveNamesBeforeFiles)
{
    TempFolder::write(m_folder.file("settings.ini"), "[S]\n");
    TempFolder::write(m_folder.file("notes.txt"), "");
    TempFolder::write(m_folder.file("plain"), "");
    TempFolder::write(m_folder.file("a.ini"), "");
    TempFolder::write(m_folder.file("HKCU"), "");
    std::filesystem::create_directory(m_folder.file("folder"));
    const auto file = [this](const char* name) { return rt::fromAnsi(m_folder.file(name)); };

    // Hive names map to the predefined handles, in full or short form and in any letter case, but
    // not with blanks around them; HKEY_PERFORMANCE_DATA maps to 0. An existing file of any
    // extension maps to 1, and a backslash before the file name counts as a separator. Folders,
    // missing files, wildcards and a name with an embedded null map to 0.
    const std::vector<std::pair<rt::Text, std::uint32_t>> cases {
        { u"HKEY_CLASSES_ROOT", 0x80000000u },
        { u"HKCR", 0x80000000u },
        { u"HKEY_CURRENT_USER", 0x80000001u },
        { u"hkcu", 0x80000001u },
        { u"HKEY_LOCAL_MACHINE", 0x80000002u },
        { u"HKLM", 0x80000002u },
        { u"hklm", 0x80000002u },
        { u"Hklm", 0x80000002u },
        { u"hkey_local_machine", 0x80000002u },
        { u"HKEY_USERS", 0x80000003u },
        { u"HKU", 0x80000003u },
        { u"HKEY_CURRENT_CONFIG", 0x80000005u },
        { u"HKCC", 0x80000005u },
        { u"HKEY_DYN_DATA", 0x80000006u },
        { u"HKDD", 0x80000006u },
        { u"HKEY_PERFORMANCE_DATA", 0 },
        { u"HKPD", 0 },
        { u" HKLM", 0 },
        { u"HKLM ", 0 },
        { u"", 0 },
        { file("settings.ini"), 1 },
        { file("notes.txt"), 1 },
        { file("plain"), 1 },
        { file("folder"), 0 },
        { file("missing.ini"), 0 },
        { file("*.ini"), 0 },
        { file("?.ini"), 0 },
        { file("HKCU"), 1 },
        { rt::fromAnsi(m_folder.path()) + u"\\settings.ini", 1 },
        { file("settings.ini") + u'\0' + u"x", 0 },
    };
    for (const auto& [location, handle] : cases)
        EXPECT_EQ(m_store.RegRootFromName(location), handle) << rt::toAnsi(location);

    // A file in the current folder named like a hive is never taken for an INI file.
    const auto before = std::filesystem::current_path();
    // Changes the process's current folder: a bare HKCU still resolves as a hive despite the file
    // of that name here, while a bare settings.ini resolves to the file; the folder is restored
    // right after.
    std::filesystem::current_path(m_folder.path());
    EXPECT_EQ(m_store.RegRootFromName(u"HKCU"), 0x80000001u);
    EXPECT_EQ(m_store.RegRootFromName(u"settings.ini"), 1u);
    std::filesystem::current_path(before);
}

TEST_F(Settings, EachLetterWritesItsExactBytesAndReadsThemBack)
{
    struct Case {
        rt::Text letter;
        Variant written;
        win::DWORD type;
        std::string bytes;
        Variant read;
    };
    // Worked values: B rounds halves to even, so 1.5 and 2.5 both store 2, and D stores 3.5 as 4
    // by the same rule. 305419896 is 0x12345678, stored low byte first, with the blanks around it
    // dropped. Q stores the whole number and reads back as Currency in ten-thousandths, so 5 comes
    // back as 50000.
    const std::vector<Case> cases {
        { u"S", Variant(u"abc"), win::REG_SZ, "abc\0"s, Variant(u"abc") },
        { u"s", Variant(u""), win::REG_SZ, "\0"s, Variant(u"") },
        { u"S", Variant(std::int32_t(42)), win::REG_SZ, "42\0"s, Variant(u"42") },
        // Texts reach the store in the system's 8-bit code page.
        { u"S", Variant(u"Gr\u00fc\u00dfe"), win::REG_SZ, rt::toAnsi(u"Gr\u00fc\u00dfe") + '\0',
            Variant(u"Gr\u00fc\u00dfe") },
        { u"B", Variant::fromDouble(1.5), win::REG_BINARY, "\x02\x00"s, Variant(std::int16_t(2)) },
        { u"B", Variant::fromDouble(2.5), win::REG_BINARY, "\x02\x00"s, Variant(std::int16_t(2)) },
        { u"b", Variant(std::int16_t(-1)), win::REG_BINARY, "\xff\xff"s,
            Variant(std::int16_t(-1)) },
        { u"D", Variant(std::int32_t(-1)), win::REG_DWORD, "\xff\xff\xff\xff"s,
            Variant(std::int32_t(-1)) },
        { u"D", Variant(u" 305419896 "), win::REG_DWORD, "\x78\x56\x34\x12"s,
            Variant(std::int32_t(305419896)) },
        { u"D", Variant::fromDouble(3.5), win::REG_DWORD, "\x04\0\0\0"s, Variant(std::int32_t(4)) },
        // Texts of any length convert exactly: every digit after the point counts.
        { u"D", Variant(u"2." + rt::Text(150000, u'0') + u"1"), win::REG_DWORD, "\x02\0\0\0"s,
            Variant(std::int32_t(2)) },
        { u"D", Variant(u"0." + rt::Text(150000, u'0') + u"7e150001"), win::REG_DWORD,
            "\x07\0\0\0"s, Variant(std::int32_t(7)) },
        { u"D", Variant(u"-0." + rt::Text(150000, u'9')), win::REG_DWORD, "\xff\xff\xff\xff"s,
            Variant(std::int32_t(-1)) },
        { u"Q", Variant(std::int32_t(5)), win::REG_QWORD, "\x05\0\0\0\0\0\0\0"s,
            Variant(Currency { 50000 }) },
        { u"Q", Variant(std::int32_t(-2)), win::REG_QWORD, "\xfe\xff\xff\xff\xff\xff\xff\xff"s,
            Variant(Currency { -20000 }) },
        { u"E", Variant(u"%SystemRoot%\\x"), win::REG_EXPAND_SZ, "%SystemRoot%\\x\0"s,
            Variant(u"%SystemRoot%\\x") },
        { u"M", Variant(u"a\0b\0"s), win::REG_MULTI_SZ, "a\0b\0\0"s, Variant(u"a\0b\0"s) },
    };
    // For the long texts, 2.00…01 rounds to 2, 0.00…07e150001 is 7 × 10^-150001 × 10^150001 = 7
    // exactly, and -0.99…9 rounds to -1. Each case overwrites the same Value, so the raw query
    // sees only that case's bytes.
    for (const Case& c : cases) {
        const std::string trace = rt::toAnsi(c.letter) + " " + c.bytes;
        EXPECT_EQ(m_store.RegValueWrite(
                      kMachine, at(u"SOFTWARE\\Tarnwick"), u"Value", c.letter, c.written),
            0)
            << trace;
        const RegistryCalls::Read raw = queryAt("SOFTWARE\\Tarnwick", "Value");
        EXPECT_EQ(raw.type, c.type) << trace;
        EXPECT_EQ(raw.bytes, c.bytes) << trace;

        Variant value(u"untouched");
        // Hive alias, path and name are all given in another letter case, and the read still finds
        // what the write made.
        EXPECT_EQ(m_store.RegValueRead(u"hklm", at(u"software\\tarnwick"), u"VALUE", c.letter,
                      Variant(u"default"), value),
            0)
            << trace;
        EXPECT_EQ(value, c.read) << trace;
    }
    // Every read opened to query, every write created to create and set.
    for (const win::REGSAM access : m_counting.accesses) {
        // The combined mask must match exactly; a write that asked for any further right would
        // fail here.
        EXPECT_TRUE(access == win::KEY_QUERY_VALUE
            || access == (win::KEY_CREATE_SUB_KEY | win::KEY_SET_VALUE));
    }
}

TEST_F(Settings, ReadAnswersAndWhatTheCallerGets)
{
    struct Case {
        const char* what;
        rt::Text letter;
        std::optional<std::pair<win::DWORD, std::string>> stored; // none: no such value
        std::int32_t status;
        Variant value;
    };
    const Variant fallback(u"default");
    // Only one trailing null is dropped from a text, and empty data gives the fallback with status
    // 0. B and D take fewer bytes than their size as a smaller number: 0x7f is 127 and bytes 01 02
    // are 0x0201 = 513. More bytes than the size answer 234 with the fallback. An unrecognised
    // letter answers 0 with the fallback.
    const std::vector<Case> cases {
        { "text with its null", u"S", { { win::REG_SZ, "abc\0"s } }, 0, Variant(u"abc") },
        { "text without a null keeps its last character", u"S", { { win::REG_SZ, "abc"s } }, 0,
            Variant(u"abc") },
        { "only the last null goes", u"S", { { win::REG_SZ, "ab\0\0"s } }, 0, Variant(u"ab\0"s) },
        { "single null", u"S", { { win::REG_SZ, "\0"s } }, 0, Variant(u"") },
        { "no data at all", u"S", { { win::REG_SZ, ""s } }, 0, fallback },
        { "list", u"M", { { win::REG_MULTI_SZ, "a\0b\0\0"s } }, 0, Variant(u"a\0b\0"s) },
        { "stored type is not compared", u"E", { { win::REG_BINARY, "x\0"s } }, 0, Variant(u"x") },
        { "B on 4 bytes", u"B", { { win::REG_BINARY, "\1\2\3\4"s } }, 234, fallback },
        { "B on 1 byte", u"B", { { win::REG_BINARY, "\x7f"s } }, 0, Variant(std::int16_t(127)) },
        { "D on 8 bytes", u"D", { { win::REG_QWORD, "12345678"s } }, 234, fallback },
        { "D on 2 bytes", u"D", { { win::REG_DWORD, "\x01\x02"s } }, 0,
            Variant(std::int32_t(0x0201)) },
        { "Q at the top of the range", u"Q",
            { { win::REG_QWORD, "\x65\x88\x63\x5d\xdc\x46\x03\x00"s } }, 0, // 922337203685477
            Variant(Currency { 922337203685477 * 10000 }) },
        { "Q beyond the range", u"Q", { { win::REG_QWORD, "\x66\x88\x63\x5d\xdc\x46\x03\x00"s } },
            13, fallback },
        { "letter not recognised", u"X", { { win::REG_SZ, "abc\0"s } }, 0, fallback },
        { "longer letter", u"SZ", { { win::REG_SZ, "abc\0"s } }, 0, fallback },
        { "empty letter", u"", { { win::REG_SZ, "abc\0"s } }, 0, fallback },
        { "missing value", u"S", std::nullopt, 2, fallback },
        { "missing number", u"D", std::nullopt, 2, fallback },
    };
    // Q's limit: 922337203685477 × 10000 = 9223372036854770000 fits under the 64-bit maximum
    // 9223372036854775807, but one more does not, so that case answers 13.
    for (const Case& c : cases) {
        // Each case gets its own key, named after its description, so no case sees another's
        // value.
        const std::string key = std::string("Reads\\") + c.what;
        if (c.stored)
            storeRaw(key, "Value", c.stored->first, c.stored->second);
        else
            m_sandbox.registry().RegCloseKey(m_calls.create(win::HKEY_LOCAL_MACHINE, keyAt(key)));
        // Seeded with "before" so the check shows that every case, failing ones included,
        // overwrites the variable.
        Variant value(u"before");
        EXPECT_EQ(m_store.RegValueRead(
                      kMachine, at(rt::fromAnsi(key)), u"Value", c.letter, fallback, value),
            c.status)
            << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }

    Variant value;
    EXPECT_EQ(
        m_store.RegValueRead(kMachine, at(u"No\\Such\\Key"), u"Value", u"S", fallback, value), 2);
    EXPECT_EQ(value, fallback);
    EXPECT_EQ(
        m_store.RegValueRead(u"HKEY_NOWHERE", at(u"Reads"), u"Value", u"S", fallback, value), 99);
    EXPECT_EQ(value, fallback);
}

TEST_F(Settings, TextVariableGetsEverythingAsText)
{
    // Stored directly as a DWORD, 0x2a = 42, then read into a text variable, which gets the
    // decimal text.
    storeRaw("SOFTWARE\\Tarnwick", "Number", win::REG_DWORD, "\x2a\0\0\0"s);
    rt::Text text = u"before";
    EXPECT_EQ(m_store.RegValueRead(
                  kMachine, at(u"SOFTWARE\\Tarnwick"), u"Number", u"D", Variant(u""), text),
        0);
    EXPECT_EQ(text, u"42");

    // The help commands' read of a path that was never set: 2, and the empty default.
    text = u"before";
    EXPECT_EQ(m_store.RegValueRead(
                  kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName", u"S", Variant(u""), text),
        2);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(
        m_store.RegValueRead(u"nowhere", u"x", u"y", u"S", Variant(std::int16_t(5)), text), 99);
    EXPECT_EQ(text, u"5");
}

TEST_F(Settings, WriteThatFailsItsConversionAnswers13AndStoresNothing)
{
    struct Case {
        const char* what;
        rt::Text letter;
        Variant value;
    };
    // Each failure answers 13 after the key was created, as keyExists shows below, but with no
    // value stored. 40000 exceeds 32767, 4294967295 exceeds 2147483647, and a 150,001-digit number
    // fits no 64-bit currency.
    const std::vector<Case> cases {
        { "B beyond 16 bits", u"B", Variant(std::int32_t(40000)) },
        { "D beyond signed 32 bits", u"D", Variant::fromDouble(4294967295.0) },
        { "D from a text that is no number", u"D", Variant(u"abc") },
        { "Q from a text that is no number", u"Q", Variant(u"12x") },
        { "D from an exponent beyond any number", u"D", Variant(u"1e99999999999999999999") },
        { "Q from 150,000 digits", u"Q", Variant(u"1" + rt::Text(150000, u'0')) },
    };
    for (const Case& c : cases) {
        const std::string key = std::string("Writes\\") + c.what;
        EXPECT_EQ(
            m_store.RegValueWrite(kMachine, at(rt::fromAnsi(key)), u"Value", c.letter, c.value), 13)
            << c.what;
        EXPECT_TRUE(keyExists(key)) << c.what;
        EXPECT_EQ(queryAt(key, "Value").answer, win::ERROR_FILE_NOT_FOUND) << c.what;
    }
    // A letter that is not recognised creates the key, stores nothing and answers 0.
    EXPECT_EQ(m_store.RegValueWrite(kMachine, at(u"Writes\\X"), u"Value", u"X", Variant(u"v")), 0);
    EXPECT_TRUE(keyExists("Writes\\X"));
    EXPECT_EQ(queryAt("Writes\\X", "Value").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Settings, DeleteCountsAMissingValueOrKeyAsDone)
{
    // Deleting a value that was never written answers 0.
    EXPECT_EQ(m_store.RegValueDelete(kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName"), 0);
    ASSERT_EQ(m_store.RegValueWrite(kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName", u"S",
                  Variant(u"/opt/help.doc")),
        0);
    // Path and name in lower case still delete the value written in mixed case.
    EXPECT_EQ(m_store.RegValueDelete(kMachine, at(u"software\\tarnwick"), u"helpfilename"), 0);
    rt::Text text = u"before";
    EXPECT_EQ(m_store.RegValueRead(
                  kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName", u"S", Variant(u""), text),
        2);
    EXPECT_EQ(text, u"");
    // A second delete of the same value and a delete under a missing key both answer 0; only an
    // unknown root answers 99.
    EXPECT_EQ(m_store.RegValueDelete(kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName"), 0);
    EXPECT_EQ(m_store.RegValueDelete(kMachine, at(u"No\\Such\\Key"), u"HelpFileName"), 0);
    EXPECT_EQ(m_store.RegValueDelete(u"nowhere", u"x", u"y"), 99);
}

TEST_F(Settings, HostileNamesGetAClearStatusAndChangeNothingElse)
{
    ASSERT_EQ(m_store.RegValueWrite(
                  kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName", u"S", Variant(u"keep")),
        0);
    const rt::Text withNull = u"HelpFileName\0Other"s;
    Variant value;
    struct Case {
        const char* what;
        rt::Text path;
        rt::Text name;
    };
    const std::vector<Case> cases {
        { "null in the value name", at(u"SOFTWARE\\Tarnwick"), withNull },
        { "null in the key path", at(u"SOFTWARE\\Tarnwick\0\\x"s), u"HelpFileName" },
    };
    // A null inside a name or path answers 87 for both write and delete.
    for (const Case& c : cases) {
        EXPECT_EQ(m_store.RegValueWrite(kMachine, c.path, c.name, u"S", Variant(u"bad")), 87)
            << c.what;
        EXPECT_EQ(m_store.RegValueDelete(kMachine, c.path, c.name), 87) << c.what;
    }
    EXPECT_EQ(m_store.RegValueRead(
                  kMachine, at(u"SOFTWARE\\Tarnwick"), withNull, u"S", Variant(u"d"), value),
        87);
    // The refused read still hands back its fallback.
    EXPECT_EQ(value, Variant(u"d"));
    // A key path with a leading backslash is a bad path name, refused before anything is made.
    EXPECT_EQ(m_store.RegValueWrite(
                  kMachine, u"\\SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"bad")),
        161);
    EXPECT_EQ(m_store.RegValueDelete(kMachine, u"\\SOFTWARE\\Tarnwick", u"HelpFileName"), 161);
    EXPECT_EQ(m_store.RegValueRead(
                  kMachine, u"\\SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"d"), value),
        161);

    // SQL, quotes and patterns are names like any other.
    for (const rt::Text name : { u"'; DROP TABLE vals; --", u"\" OR \"1\"=\"1", u"%", u"*" }) {
        // Each odd name serves as key name, value name and value, and must read back unchanged.
        EXPECT_EQ(
            m_store.RegValueWrite(kMachine, at(u"SOFTWARE\\" + name), name, u"S", Variant(name)),
            0);
        EXPECT_EQ(
            m_store.RegValueRead(kMachine, at(u"SOFTWARE\\" + name), name, u"S", Variant(), value),
            0);
        EXPECT_EQ(value, Variant(name));
    }
    // The first value is still "keep", so none of the refused or odd-name calls touched it.
    EXPECT_EQ(m_store.RegValueRead(
                  kMachine, at(u"SOFTWARE\\Tarnwick"), u"HelpFileName", u"S", Variant(), value),
        0);
    EXPECT_EQ(value, Variant(u"keep"));
}

TEST_F(Settings, ReadsFromAnIniFile)
{
    const std::string text300(300, 'a');
    const std::string text5000(5000, 'b');
    // Appends a [Long] section with 300- and 5000-character values to the sample.
    const rt::Text ini
        = iniLocation("settings.ini", kIni + "[Long]\nA=" + text300 + "\nB=" + text5000 + "\n");
    struct Case {
        rt::Text section;
        rt::Text key;
        rt::Text letter;
        Variant fallback;
        Variant expected;
    };
    // Section and key match regardless of letter case, and a missing key read as S gives the
    // fallback as text. Unlike the registry, an unrecognised letter X still reads 42 as a number.
    // D gives 0 for a missing key or a non-numeric text, not the fallback 7.
    const std::vector<Case> cases {
        { u"section", u"KEY", u"s", Variant(u"d"), Variant(u"stored text") },
        { u"Section", u"Missing", u"S", Variant(std::int32_t(5)), Variant(u"5") },
        { u"Long", u"A", u"S", Variant(u"d"), Variant(rt::fromAnsi(text300)) },
        { u"Long", u"B", u"S", Variant(u"d"), Variant(rt::fromAnsi(text5000)) },
        { u"Section", u"Number", u"D", Variant(u"d"), Variant(std::int32_t(42)) },
        { u"Section", u"Number", u"X", Variant(u"d"), Variant(std::int32_t(42)) },
        { u"Section", u"Missing", u"D", Variant(std::int32_t(7)), Variant(std::int32_t(0)) },
        { u"Section", u"Key", u"D", Variant(u"d"), Variant(std::int32_t(0)) },
    };
    for (const Case& c : cases) {
        Variant value;
        EXPECT_EQ(m_store.RegValueRead(ini, c.section, c.key, c.letter, c.fallback, value), 0)
            << rt::toAnsi(c.section + u"/" + c.key);
        EXPECT_EQ(value, c.expected) << rt::toAnsi(c.section + u"/" + c.key);
    }
}

TEST_F(Settings, WritesAndBlanksInAnIniFile)
{
    const rt::Text ini = iniLocation("settings.ini", kIni);
    // Reads with the fallback "missing", so a blanked key, which gives the empty text, is told
    // apart from an absent one.
    const auto readText = [&](rt::TextView section, rt::TextView key) {
        Variant value;
        EXPECT_EQ(m_store.RegValueRead(ini, section, key, u"S", Variant(u"missing"), value), 0);
        return value;
    };

    // Section and key match regardless of letter case, so this replaces Key's value in [Section]
    // and leaves [Other] alone.
    EXPECT_EQ(m_store.RegValueWrite(ini, u"SECTION", u"key", u"S", Variant(std::int32_t(7))), 0);
    EXPECT_EQ(readText(u"Section", u"Key"), Variant(u"7"));
    EXPECT_EQ(readText(u"Other", u"Key"), Variant(u"other"));
    // rfind at position 0 checks that the file still starts with the comment line.
    EXPECT_EQ(TempFolder::read(rt::toAnsi(ini)).rfind("; kept as it is", 0), 0u)
        << "the comment went";

    // D into an INI file answers 99 and leaves the text 7 in place.
    EXPECT_EQ(m_store.RegValueWrite(ini, u"Section", u"Key", u"D", Variant(std::int32_t(9))), 99);
    EXPECT_EQ(readText(u"Section", u"Key"), Variant(u"7"));
    // A missing file does not resolve as an INI location, so the write answers 99 and creates no
    // file.
    EXPECT_EQ(m_store.RegValueWrite(
                  rt::fromAnsi(m_folder.file("missing.ini")), u"S", u"K", u"S", Variant(u"v")),
        99);
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("missing.ini")));

    // Deleting blanks the key, and adds it blank when it was missing.
    EXPECT_EQ(m_store.RegValueDelete(ini, u"Section", u"Number"), 0);
    EXPECT_EQ(m_store.RegValueDelete(ini, u"Other", u"Added"), 0);
    EXPECT_EQ(readText(u"Section", u"Number"), Variant(u""));
    EXPECT_EQ(readText(u"Other", u"Added"), Variant(u""));
    EXPECT_EQ(readText(u"Other", u"Key"), Variant(u"other"));
    Variant value;
    // A blanked key read as D gives 0, not the fallback.
    EXPECT_EQ(m_store.RegValueRead(ini, u"Section", u"Number", u"D", Variant(u"d"), value), 0);
    EXPECT_EQ(value, Variant(std::int32_t(0)));
}

TEST_F(Settings, IniTextWithANullIsRefusedAndChangesNothing)
{
    const rt::Text ini = iniLocation("settings.ini", kIni);
    // An embedded null in the text answers 87, and the file stays exactly the sample.
    EXPECT_EQ(m_store.RegValueWrite(ini, u"Section", u"Key", u"S", Variant(u"x\0y"s)), 87);
    EXPECT_EQ(TempFolder::read(rt::toAnsi(ini)), kIni);
}

} // namespace
} // namespace tarnwick::testing
