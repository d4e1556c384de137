#include "settings/modRegistry.h"

#include "platform/posix/GlibCaseMapping.h"
#include "platform/posix/PosixProfile.h"
#include "platform/posix/RegistryFixture.h"
#include "platform/posix/Utf8CodePage.h"
#include "platform/runtime/CaseMapping.h"
#include "platform/runtime/CodePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tarnwick::testing {
namespace {

using namespace std::string_literals;
using rt::Currency;
using rt::Variant;

/// Passes every call to the real registry and keeps count of the keys left open, so a
/// test can see that each routine closes what it opened, exactly once.
class CountingRegistry final : public win::Registry {
public:
    explicit CountingRegistry(win::Registry& real)
        : m_real(real)
    {
    }

    win::LONG RegOpenKeyExA(win::HKEY parent, const char* subKey, win::DWORD options,
        win::REGSAM access, win::HKEY* result) override
    {
        accesses.push_back(access);
        return opened(m_real.RegOpenKeyExA(parent, subKey, options, access, result), result);
    }
    win::LONG RegCreateKeyExA(win::HKEY parent, const char* subKey, win::DWORD reserved,
        char* keyClass, win::DWORD options, win::REGSAM access,
        const win::SECURITY_ATTRIBUTES* security, win::HKEY* result,
        win::DWORD* disposition) override
    {
        accesses.push_back(access);
        return opened(m_real.RegCreateKeyExA(parent, subKey, reserved, keyClass, options, access,
                          security, result, disposition),
            result);
    }
    win::LONG RegQueryValueExA(win::HKEY key, const char* name, win::DWORD* reserved,
        win::DWORD* type, win::BYTE* data, win::DWORD* size) override
    {
        return m_real.RegQueryValueExA(key, name, reserved, type, data, size);
    }
    win::LONG RegSetValueExA(win::HKEY key, const char* name, win::DWORD reserved, win::DWORD type,
        const win::BYTE* data, win::DWORD size) override
    {
        return m_real.RegSetValueExA(key, name, reserved, type, data, size);
    }
    win::LONG RegDeleteValueA(win::HKEY key, const char* name) override
    {
        return m_real.RegDeleteValueA(key, name);
    }
    win::LONG RegCloseKey(win::HKEY key) override
    {
        const win::LONG answer = m_real.RegCloseKey(key);
        if (answer == 0 && m_open.erase(key) == 0) {
            ++strayCloses;
        }
        return answer;
    }

    std::size_t openKeys() const { return m_open.size(); }
    int strayCloses = 0;
    std::vector<win::REGSAM> accesses;

private:
    win::LONG opened(win::LONG answer, const win::HKEY* result)
    {
        if (answer == 0) {
            m_open.insert(*result);
        }
        return answer;
    }

    win::Registry& m_real;
    std::set<win::HKEY> m_open;
};

class Settings : public RegistryFixture {
protected:
    static void SetUpTestSuite()
    {
        rt::installCaseMapping(&s_caseMapping);
        rt::installCodePage(&s_codePage);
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
        m_store = std::make_unique<modRegistry>(*m_counting, m_profile);
    }
    void TearDown() override
    {
        EXPECT_EQ(m_counting->openKeys(), 0u) << "a key was left open";
        EXPECT_EQ(m_counting->strayCloses, 0) << "a key was closed twice";
        RegistryFixture::TearDown();
    }

    // Stores raw bytes under HKEY_LOCAL_MACHINE, past the store's own conversions.
    void storeRaw(const char* path, const char* name, win::DWORD type, const std::string& bytes)
    {
        const win::HKEY key = create(win::HKEY_LOCAL_MACHINE, path);
        ASSERT_EQ(set(key, name, type, bytes), 0);
        m_registry->RegCloseKey(key);
    }
    bool keyExists(const char* path)
    {
        win::HKEY key = 0;
        const bool exists = m_registry->RegOpenKeyExA(
                                win::HKEY_LOCAL_MACHINE, path, 0, win::KEY_QUERY_VALUE, &key)
            == 0;
        m_registry->RegCloseKey(key);
        return exists;
    }
    rt::Text iniLocation(const std::string& name, std::string_view content)
    {
        const std::string path = m_folder.file(name);
        TempFolder::write(path, content);
        return rt::fromAnsi(path);
    }

    static inline posix::GlibCaseMapping s_caseMapping;
    static inline posix::Utf8CodePage s_codePage;
    posix::PosixProfile m_profile;
    std::unique_ptr<CountingRegistry> m_counting;
    std::unique_ptr<modRegistry> m_store;
};

constexpr rt::TextView kMachine = u"HKEY_LOCAL_MACHINE";

TEST_F(Settings, ResolvesHiveNamesBeforeFiles)
{
    TempFolder::write(m_folder.file("settings.ini"), "[S]\n");
    TempFolder::write(m_folder.file("notes.txt"), "");
    TempFolder::write(m_folder.file("plain"), "");
    TempFolder::write(m_folder.file("a.ini"), "");
    TempFolder::write(m_folder.file(".hidden.ini"), "");
    TempFolder::write(m_folder.file("HKCU"), "");
    std::filesystem::create_directory(m_folder.file("folder"));
    const auto at = [this](const char* name) { return rt::fromAnsi(m_folder.file(name)); };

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
        { at("settings.ini"), 1 },
        { at("notes.txt"), 1 },
        { at("plain"), 1 },
        { at("folder"), 0 },
        { at("missing.ini"), 0 },
        { at(".hidden.ini"), 0 },
        { at("*.ini"), 0 },
        { at("?.ini"), 0 },
        { at("HKCU"), 1 },
        { rt::fromAnsi(m_folder.path()) + u"\\settings.ini", 1 },
        { at("settings.ini") + u'\0' + u"x", 0 },
    };
    for (const auto& [location, handle] : cases) {
        EXPECT_EQ(m_store->RegRootFromName(location), handle) << rt::toAnsi(location);
    }

    // A file in the current folder named like a hive is never taken for an INI file.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.path());
    EXPECT_EQ(m_store->RegRootFromName(u"HKCU"), 0x80000001u);
    EXPECT_EQ(m_store->RegRootFromName(u"settings.ini"), 1u);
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
    const std::vector<Case> cases {
        { u"S", Variant(u"abc"), win::REG_SZ, "abc\0"s, Variant(u"abc") },
        { u"s", Variant(u""), win::REG_SZ, "\0"s, Variant(u"") },
        { u"S", Variant(std::int32_t(42)), win::REG_SZ, "42\0"s, Variant(u"42") },
        { u"S", Variant(u"Gr\u00fc\u00dfe"), win::REG_SZ,
            "Gr\xC3\xBC\xC3\x9F"
            "e\0"s,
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
        { u"Q", Variant(std::int32_t(5)), win::REG_QWORD, "\x05\0\0\0\0\0\0\0"s,
            Variant(Currency { 50000 }) },
        { u"Q", Variant(std::int32_t(-2)), win::REG_QWORD, "\xfe\xff\xff\xff\xff\xff\xff\xff"s,
            Variant(Currency { -20000 }) },
        { u"E", Variant(u"%SystemRoot%\\x"), win::REG_EXPAND_SZ, "%SystemRoot%\\x\0"s,
            Variant(u"%SystemRoot%\\x") },
        { u"M", Variant(u"a\0b\0"s), win::REG_MULTI_SZ, "a\0b\0\0"s, Variant(u"a\0b\0"s) },
    };
    for (const Case& c : cases) {
        const std::string trace = rt::toAnsi(c.letter) + " " + c.bytes;
        EXPECT_EQ(
            m_store->RegValueWrite(kMachine, u"SOFTWARE\\Tarnwick", u"Value", c.letter, c.written),
            0)
            << trace;
        const Read raw = queryAt("SOFTWARE\\Tarnwick", "Value");
        EXPECT_EQ(raw.type, c.type) << trace;
        EXPECT_EQ(raw.bytes, c.bytes) << trace;

        Variant value(u"untouched");
        EXPECT_EQ(m_store->RegValueRead(u"hklm", u"software\\tarnwick", u"VALUE", c.letter,
                      Variant(u"default"), value),
            0)
            << trace;
        EXPECT_EQ(value, c.read) << trace;
    }
    // Every read opened to query, every write created to create and set.
    for (const win::REGSAM access : m_counting->accesses) {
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
    for (const Case& c : cases) {
        const std::string key = std::string("Reads\\") + c.what;
        if (c.stored) {
            storeRaw(key.c_str(), "Value", c.stored->first, c.stored->second);
        } else {
            create(win::HKEY_LOCAL_MACHINE, key.c_str());
        }
        Variant value(u"before");
        EXPECT_EQ(
            m_store->RegValueRead(kMachine, rt::fromAnsi(key), u"Value", c.letter, fallback, value),
            c.status)
            << c.what;
        EXPECT_EQ(value, c.value) << c.what;
    }

    Variant value;
    EXPECT_EQ(
        m_store->RegValueRead(kMachine, u"No\\Such\\Key", u"Value", u"S", fallback, value), 2);
    EXPECT_EQ(value, fallback);
    EXPECT_EQ(
        m_store->RegValueRead(u"HKEY_NOWHERE", u"Reads", u"Value", u"S", fallback, value), 99);
    EXPECT_EQ(value, fallback);
}

TEST_F(Settings, TextVariableGetsEverythingAsText)
{
    storeRaw("SOFTWARE\\Tarnwick", "Number", win::REG_DWORD, "\x2a\0\0\0"s);
    rt::Text text = u"before";
    EXPECT_EQ(
        m_store->RegValueRead(kMachine, u"SOFTWARE\\Tarnwick", u"Number", u"D", Variant(u""), text),
        0);
    EXPECT_EQ(text, u"42");

    // The help commands' read of a path that was never set: 2, and the empty default.
    text = u"before";
    EXPECT_EQ(m_store->RegValueRead(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u""), text),
        2);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(
        m_store->RegValueRead(u"nowhere", u"x", u"y", u"S", Variant(std::int16_t(5)), text), 99);
    EXPECT_EQ(text, u"5");
}

TEST_F(Settings, WriteThatFailsItsConversionAnswers13AndStoresNothing)
{
    struct Case {
        const char* what;
        rt::Text letter;
        Variant value;
    };
    const std::vector<Case> cases {
        { "B beyond 16 bits", u"B", Variant(std::int32_t(40000)) },
        { "D beyond signed 32 bits", u"D", Variant::fromDouble(4294967295.0) },
        { "D from a text that is no number", u"D", Variant(u"abc") },
        { "Q from a text that is no number", u"Q", Variant(u"12x") },
    };
    for (const Case& c : cases) {
        const rt::Text path = u"Writes\\" + rt::fromAnsi(c.what);
        EXPECT_EQ(m_store->RegValueWrite(kMachine, path, u"Value", c.letter, c.value), 13)
            << c.what;
        const std::string key = rt::toAnsi(path);
        EXPECT_TRUE(keyExists(key.c_str())) << c.what;
        EXPECT_EQ(queryAt(key.c_str(), "Value").answer, win::ERROR_FILE_NOT_FOUND) << c.what;
    }
    // A letter that is not recognised creates the key, stores nothing and answers 0.
    EXPECT_EQ(m_store->RegValueWrite(kMachine, u"Writes\\X", u"Value", u"X", Variant(u"v")), 0);
    EXPECT_TRUE(keyExists("Writes\\X"));
    EXPECT_EQ(queryAt("Writes\\X", "Value").answer, win::ERROR_FILE_NOT_FOUND);
}

TEST_F(Settings, DeleteCountsAMissingValueOrKeyAsDone)
{
    EXPECT_EQ(m_store->RegValueDelete(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName"), 0);
    EXPECT_FALSE(std::filesystem::exists(machineFile())); // nothing was there to delete

    ASSERT_EQ(m_store->RegValueWrite(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S",
                  Variant(u"/opt/help.doc")),
        0);
    EXPECT_EQ(m_store->RegValueDelete(kMachine, u"software\\tarnwick", u"helpfilename"), 0);
    rt::Text text = u"before";
    EXPECT_EQ(m_store->RegValueRead(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u""), text),
        2);
    EXPECT_EQ(text, u"");
    EXPECT_EQ(m_store->RegValueDelete(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName"), 0);
    EXPECT_EQ(m_store->RegValueDelete(kMachine, u"No\\Such\\Key", u"HelpFileName"), 0);
    EXPECT_EQ(m_store->RegValueDelete(u"nowhere", u"x", u"y"), 99);
}

TEST_F(Settings, RegistryRefusalsPassThroughUnchanged)
{
    ASSERT_EQ(m_store->RegValueWrite(kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S",
                  Variant(u"/opt/help.doc")),
        0);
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
    EXPECT_EQ(TempFolder::read(machineFile()), before);
    // Other hives live in a store of their own.
    EXPECT_EQ(m_store->RegValueWrite(
                  u"HKCU", u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"/mine")),
        0);
}

TEST_F(Settings, HostileNamesGetAClearStatusAndChangeNothingElse)
{
    ASSERT_EQ(m_store->RegValueWrite(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(u"keep")),
        0);
    const std::string before = TempFolder::read(machineFile());
    const rt::Text withNull = u"HelpFileName\0Other"s;
    const rt::Text megabyte(1 << 20, u'k');
    Variant value;
    struct Case {
        const char* what;
        rt::Text path;
        rt::Text name;
        std::int32_t writeStatus;
        std::int32_t deleteStatus; // a name no value can have is a value that is not there
    };
    const std::vector<Case> cases {
        { "null in the value name", u"SOFTWARE\\Tarnwick", withNull, 87, 87 },
        { "null in the key path", u"SOFTWARE\\Tarnwick\0\\x"s, u"HelpFileName", 87, 87 },
        { "1 MB key path", megabyte, u"HelpFileName", 87, 87 },
        { "1 MB value name", u"SOFTWARE\\Tarnwick", megabyte, 87, 0 },
        { "backslash run", u"SOFTWARE\\\\\\Tarnwick", u"HelpFileName", 87, 87 },
        { "leading backslash", u"\\SOFTWARE\\Tarnwick", u"HelpFileName", 87, 87 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            m_store->RegValueWrite(kMachine, c.path, c.name, u"S", Variant(u"bad")), c.writeStatus)
            << c.what;
        EXPECT_EQ(m_store->RegValueDelete(kMachine, c.path, c.name), c.deleteStatus) << c.what;
    }
    EXPECT_EQ(m_store->RegValueRead(
                  kMachine, u"SOFTWARE\\Tarnwick", withNull, u"S", Variant(u"d"), value),
        87);
    EXPECT_EQ(value, Variant(u"d"));
    EXPECT_EQ(TempFolder::read(machineFile()), before);

    // SQL, quotes and patterns are names like any other.
    for (const rt::Text name : { u"'; DROP TABLE vals; --", u"\" OR \"1\"=\"1", u"%", u"*" }) {
        EXPECT_EQ(
            m_store->RegValueWrite(kMachine, u"SOFTWARE\\" + name, name, u"S", Variant(name)), 0);
        EXPECT_EQ(
            m_store->RegValueRead(kMachine, u"SOFTWARE\\" + name, name, u"S", Variant(), value), 0);
        EXPECT_EQ(value, Variant(name));
    }
    EXPECT_EQ(m_store->RegValueRead(
                  kMachine, u"SOFTWARE\\Tarnwick", u"HelpFileName", u"S", Variant(), value),
        0);
    EXPECT_EQ(value, Variant(u"keep"));
}

const std::string kIni = "; kept as it is\n"
                         "[Section]\n"
                         "Key = stored text\n"
                         "Number=42\n"
                         "\n"
                         "[Other]\n"
                         "Key=other\n";

TEST_F(Settings, ReadsFromAnIniFile)
{
    const std::string text300(300, 'a');
    const std::string text5000(5000, 'b');
    const rt::Text ini
        = iniLocation("settings.ini", kIni + "[Long]\nA=" + text300 + "\nB=" + text5000 + "\n");
    struct Case {
        rt::Text section;
        rt::Text key;
        rt::Text letter;
        Variant fallback;
        Variant expected;
    };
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
        EXPECT_EQ(m_store->RegValueRead(ini, c.section, c.key, c.letter, c.fallback, value), 0)
            << rt::toAnsi(c.section + u"/" + c.key);
        EXPECT_EQ(value, c.expected) << rt::toAnsi(c.section + u"/" + c.key);
    }
}

TEST_F(Settings, WritesAndBlanksInAnIniFileKeepingEveryOtherLine)
{
    const rt::Text ini = iniLocation("settings.ini", kIni);
    const std::string file = rt::toAnsi(ini);

    EXPECT_EQ(m_store->RegValueWrite(ini, u"SECTION", u"key", u"S", Variant(std::int32_t(7))), 0);
    EXPECT_EQ(TempFolder::read(file),
        "; kept as it is\n[Section]\nKey =7\nNumber=42\n\n[Other]\nKey=other\n");

    EXPECT_EQ(m_store->RegValueWrite(ini, u"Section", u"Key", u"D", Variant(std::int32_t(9))), 99);
    EXPECT_EQ(m_store->RegValueWrite(
                  rt::fromAnsi(m_folder.file("missing.ini")), u"S", u"K", u"S", Variant(u"v")),
        99);
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("missing.ini")));

    // Deleting blanks the key, and adds it blank when it was missing.
    EXPECT_EQ(m_store->RegValueDelete(ini, u"Section", u"Number"), 0);
    EXPECT_EQ(m_store->RegValueDelete(ini, u"Other", u"Added"), 0);
    EXPECT_EQ(TempFolder::read(file),
        "; kept as it is\n[Section]\nKey =7\nNumber=\n\n[Other]\nKey=other\nAdded=\n");
    Variant value;
    EXPECT_EQ(m_store->RegValueRead(ini, u"Section", u"Number", u"S", Variant(u"d"), value), 0);
    EXPECT_EQ(value, Variant(u""));
    EXPECT_EQ(m_store->RegValueRead(ini, u"Section", u"Number", u"D", Variant(u"d"), value), 0);
    EXPECT_EQ(value, Variant(std::int32_t(0)));
}

TEST_F(Settings, FailingIniWriteAnswersTheProfileError)
{
    const rt::Text ini = iniLocation("readonly.ini", kIni);
    const std::string file = rt::toAnsi(ini);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    EXPECT_EQ(m_store->RegValueWrite(ini, u"Section", u"Key", u"S", Variant(u"x")), 5);
    EXPECT_EQ(m_store->RegValueDelete(ini, u"Section", u"Key"), 5);
    EXPECT_EQ(TempFolder::read(file), kIni);

    const rt::Text writable = iniLocation("writable.ini", kIni);
    EXPECT_EQ(
        m_store->RegValueWrite(writable, u"Section", u"Key", u"S", Variant(u"x\r\n[Evil]")), 87);
    EXPECT_EQ(m_store->RegValueWrite(writable, u"Section", u"Key", u"S", Variant(u"x\0y"s)), 87);
    EXPECT_EQ(TempFolder::read(rt::toAnsi(writable)), kIni);
}

} // namespace
} // namespace tarnwick::testing
