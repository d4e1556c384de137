/*
 * Checks the registry functions against the answers Windows gives. It covers stored bytes and
 * types surviving a reopen, the size, type and error answers of RegQueryValueExA, and case folding
 * of key and value names. It also covers how key paths split, limits on name length, the access
 * asked for at open, and the lifetime of handles. Each test works under HKEY_LOCAL_MACHINE at
 * paths that m_sandbox.keyPath maps into its sandbox, with RegistryCalls wrapping the raw calls.
 * Most tests walk a table of rows and tag every expectation with the row's name, so a failure
 * points at its row.
 */
#include "platform/runtime/CodePage.h"
#include "support/Backends.h"
#include "support/RegistryCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The registry functions' answers, on the build's own registry: the POSIX layer's store in
// a temporary folder on Linux, Windows' own registry under Wine.
namespace tarnwick::testing {
namespace {

using namespace std::string_literals;

// Fixture shared by every registry test; each test gets a fresh sandbox, so keys made in one test
// are not seen by another.
class Registry : public ::testing::Test {
protected:
    // The tests close the handle this returns themselves, with RegCloseKey.
    win::HKEY create(const std::string& path)
    {
        return m_calls.create(win::HKEY_LOCAL_MACHINE, m_sandbox.keyPath(path));
    }
    // Reads a value by its path alone, so the caller keeps no handle to close.
    RegistryCalls::Read queryAt(const std::string& path, const char* name)
    {
        return m_calls.queryAt(win::HKEY_LOCAL_MACHINE, m_sandbox.keyPath(path), name);
    }

    BackendTexts m_texts;
    RegistrySandbox m_sandbox;
    // Members are built in declaration order, so the sandbox exists before its registry is taken
    // here, and that registry exists before m_calls is given it; reordering these fields would
    // hand on an unbuilt object.
    win::Registry& m_registry = m_sandbox.registry();
    RegistryCalls m_calls { m_registry };
};

// Sets each row, closes the key and reopens the sandbox, then reads every row back and expects the
// same answer, type and bytes.
TEST_F(Registry, KeepsEveryValueAsItsExactBytesAndType)
{
    struct Case {
        const char* name;
        win::DWORD type;
        std::string bytes;
    };
    // Rows cover the edge cases one at a time: no bytes at all ("Empty") is kept apart from a
    // single null ("NullOnly"), an unnamed type code must come back unchanged, and "Large" is 1 <<
    // 20 = 1,048,576 bytes of 0xA5.
    const std::vector<Case> cases {
        { "Text", win::REG_SZ, "abc\0"s },
        { "Empty", win::REG_SZ, ""s },
        { "NullOnly", win::REG_SZ, "\0"s },
        // Kept apart on purpose: Windows' RegSetValueExA adds the null that follows the given
        // bytes in the caller's memory; the POSIX layer stores exactly the bytes it is given.
        { "NoNull", win::REG_EXPAND_SZ, "%SystemRoot%\\x"s },
        { "Expand", win::REG_EXPAND_SZ, "%SystemRoot%\\x\0"s },
        { "List", win::REG_MULTI_SZ, "a\0b\0\0"s },
        { "Binary", win::REG_BINARY, "\xff\x00\x7f\x80"s },
        { "Dword", win::REG_DWORD, "\xff\xff\xff\xff"s },
        { "Qword", win::REG_QWORD, "\x05\0\0\0\0\0\0\0"s },
        { "OddType", 0x12345678, "\x01"s },
        { "Large", win::REG_BINARY, std::string(1 << 20, '\xA5') },
    };
    const win::HKEY key = create("Software\\Tarnwick");
    for (const Case& c : cases)
        EXPECT_EQ(m_calls.set(key, c.name, c.type, c.bytes), 0) << c.name;
    // The key is closed before the reopen, so no open handle spans the two runs of the store.
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    m_sandbox.reopen(); // what is stored outlives the run that stored it

    for (const Case& c : cases) {
        const RegistryCalls::Read read = queryAt("Software\\Tarnwick", c.name);
        // Only one row on one backend differs from what was set: on Win32, "NoNull" comes back
        // with a trailing null.
        const bool nullAdded = backend() == Backend::Win32 && std::string(c.name) == "NoNull";
        EXPECT_EQ(read.answer, 0) << c.name;
        EXPECT_EQ(read.type, c.type) << c.name;
        // For "NoNull" on Win32 the 14 bytes set are expected back as 15, the last one a null.
        EXPECT_EQ(read.bytes, nullAdded ? c.bytes + '\0' : c.bytes) << c.name;
    }
}

// ERROR_MORE_DATA is the 234 of the test's name. "abc" holds 4 bytes, so a size of 0 or 3 is too
// short, while 4 or 10 fits and reads 4 back.
TEST_F(Registry, QueryAnswers234WithTheNeededSizeWhenTheBufferIsShort)
{
    const win::HKEY key = create("Sizes");
    ASSERT_EQ(m_calls.set(key, "abc", win::REG_SZ, "abc\0"s), 0);
    ASSERT_EQ(m_calls.set(key, "none", win::REG_BINARY, ""), 0);

    // One call's inputs (name, whether a buffer is passed, size in) and what it must leave behind
    // (answer, size, type, buffer start).
    struct Case {
        const char* name;
        bool withData;
        win::DWORD size;
        win::LONG answer;
        win::DWORD sizeAfter;
        win::DWORD typeAfter;
        std::string dataAfter; // the first 4 bytes of a buffer filled with 'x'
    };
    // A short size leaves the buffer untouched but still reports 4. Without a buffer the call
    // succeeds and only reports the size, and a zero-length value succeeds even with a size of 0.
    const std::vector<Case> cases {
        { "abc", true, 0, win::ERROR_MORE_DATA, 4, win::REG_SZ, "xxxx" },
        { "abc", true, 3, win::ERROR_MORE_DATA, 4, win::REG_SZ, "xxxx" },
        { "abc", true, 4, 0, 4, win::REG_SZ, "abc\0"s },
        { "abc", true, 10, 0, 4, win::REG_SZ, "abc\0"s },
        { "abc", false, 0, 0, 4, win::REG_SZ, "xxxx" },
        { "none", true, 0, 0, 0, win::REG_BINARY, "xxxx" },
        { "none", false, 0, 0, 0, win::REG_BINARY, "xxxx" },
        // A failed query leaves no type, and without a buffer no size either.
        { "missing", true, 10, win::ERROR_FILE_NOT_FOUND, 10, win::REG_NONE, "xxxx" },
        { "missing", false, 10, win::ERROR_FILE_NOT_FOUND, 0, win::REG_NONE, "xxxx" },
    };
    for (const Case& c : cases) {
        // Ten 'x' bytes show whether the call wrote into the buffer; a row expecting "xxxx" proves
        // nothing was copied.
        std::string buffer(10, 'x');
        win::DWORD size = c.size;
        // 99 matches none of the types these rows expect, so a row passes only if the call wrote
        // the type.
        win::DWORD type = 99;
        const win::LONG answer = m_registry.RegQueryValueExA(key, c.name, nullptr, &type,
            c.withData ? reinterpret_cast<win::BYTE*>(buffer.data()) : nullptr, &size);
        const std::string trace = std::string(c.name) + " size " + std::to_string(c.size);
        EXPECT_EQ(answer, c.answer) << trace;
        EXPECT_EQ(size, c.sizeAfter) << trace;
        EXPECT_EQ(type, c.typeAfter) << trace;
        EXPECT_EQ(buffer.substr(0, 4), c.dataAfter) << trace;
    }
    // Neither a size nor data: the answer alone says the value exists.
    EXPECT_EQ(m_registry.RegQueryValueExA(key, "abc", nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
}

// Failures that get past the argument checks clear the type and size to 0. A reserved pointer is
// refused first and leaves the caller's 99 and 77 untouched.
TEST_F(Registry, AFailedQueryLeavesNoTypeOrSizeOnceItsArgumentsPass)
{
    // `made` is closed straight away, so the "closed handle" row reuses it as a handle that is no
    // longer valid.
    const win::HKEY made = create("Failed");
    ASSERT_EQ(m_calls.set(made, "v", win::REG_SZ, "1\0"s), 0);
    EXPECT_EQ(m_registry.RegCloseKey(made), 0);
    // Opened with KEY_SET_VALUE alone, so a query through it fails the access check.
    win::HKEY writer = 0;
    ASSERT_EQ(m_registry.RegOpenKeyExA(win::HKEY_LOCAL_MACHINE, m_sandbox.keyPath("Failed").c_str(),
                  0, win::KEY_SET_VALUE, &writer),
        0);
    // Its value is irrelevant; what the row tests is that a pointer is passed at all.
    win::DWORD reserved = 0;
    struct Case {
        const char* what;
        win::HKEY key;
        win::DWORD* reserved;
        win::LONG answer;
        win::DWORD typeAfter;
        win::DWORD sizeAfter;
    };
    const std::vector<Case> cases {
        { "no right to query", writer, nullptr, win::ERROR_ACCESS_DENIED, 0, 0 },
        { "closed handle", made, nullptr, win::ERROR_INVALID_HANDLE, 0, 0 },
        { "reserved given", writer, &reserved, win::ERROR_INVALID_PARAMETER, 99, 77 },
    };
    for (const Case& c : cases) {
        win::DWORD type = 99;
        win::DWORD size = 77;
        EXPECT_EQ(
            m_registry.RegQueryValueExA(c.key, "v", c.reserved, &type, nullptr, &size), c.answer)
            << c.what;
        EXPECT_EQ(type, c.typeAfter) << c.what;
        EXPECT_EQ(size, c.sizeAfter) << c.what;
    }
    EXPECT_EQ(m_registry.RegCloseKey(writer), 0);
}

// ERROR_FILE_NOT_FOUND (2) answers a missing key on open, a missing value on query and a missing
// value on delete alike.
TEST_F(Registry, MissingKeyOrValueAnswers2)
{
    win::HKEY key = 0;
    EXPECT_EQ(m_registry.RegOpenKeyExA(win::HKEY_LOCAL_MACHINE,
                  m_sandbox.keyPath("Nowhere").c_str(), 0, win::KEY_QUERY_VALUE, &key),
        win::ERROR_FILE_NOT_FOUND);
    const win::HKEY made = create("Software\\Tarnwick");
    EXPECT_EQ(queryAt("Software\\Tarnwick", "Value").answer, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry.RegDeleteValueA(made, "Value"), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(m_registry.RegCloseKey(made), 0);
}

// Writes a key and values in one case and reads them back through a path and names that differ
// only in case.
TEST_F(Registry, ComparesKeyAndValueNamesWithoutRegardToCase)
{
    // Names cross in the system's code page, so they are made the way the program makes them.
    const std::string apple = rt::toAnsi(u"\u00c4pfel");
    const win::HKEY key = create("Software\\Tarnwick\\" + apple);
    ASSERT_EQ(m_calls.set(key, "HelpFileName", win::REG_SZ, "first\0"s), 0);
    ASSERT_EQ(m_calls.set(key, "a_b", win::REG_SZ, "underscore\0"s), 0);
    // A name differing only in case from "HelpFileName" overwrites that value instead of adding a
    // second one, so the later read sees "second".
    ASSERT_EQ(m_calls.set(key, "HELPFILENAME", win::REG_SZ, "second\0"s), 0); // replaced
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);

    // Every level of this path differs in case from the one created, including the non-ASCII first
    // letter.
    const std::string path = "SOFTWARE\\tarnwick\\" + rt::toAnsi(u"\u00e4PFEL");
    EXPECT_EQ(queryAt(path, "helpfilename").bytes, "second\0"s);
    EXPECT_EQ(queryAt(path, "A_B").bytes, "underscore\0"s);
    // "a-b" differs from "a_b" by one character, so the underscore is matched as itself and not as
    // any character.
    EXPECT_EQ(queryAt(path, "a-b").answer, win::ERROR_FILE_NOT_FOUND);
}

// Every script folds, one UTF-16 unit at a time, by the simple case mapping where it runs
// both ways. Windows documents no more than "not case sensitive"; these rows are what Wine's
// real functions answer. The test program runs with UTF-8 as its code page on Windows too.
TEST_F(Registry, FoldsLetterCaseInEveryScript)
{
    // `same` says whether the `asked` spelling must find what was stored under `stored`.
    struct Case {
        const char* what;
        const char* stored;
        const char* asked;
        bool same;
    };
    const std::vector<Case> cases {
        { "Latin-1", "\u00c4", "\u00e4", true },
        { "Latin Extended-A", "\u0160", "\u0161", true },
        { "y with diaeresis", "\u0178", "\u00ff", true },
        { "Greek", "\u0391\u0392", "\u03b1\u03b2", true },
        { "Cyrillic", "\u041a\u043b\u044e\u0447", "\u041a\u041b\u042e\u0427", true },
        { "Armenian", "\u0531", "\u0561", true },
        { "Georgian", "\u10a0", "\u2d00", true },
        { "Cherokee", "\u13a0", "\uab70", true },
        { "Glagolitic", "\u2c00", "\u2c30", true },
        { "Latin Extended Additional", "\u1e00", "\u1e01", true },
        { "Greek with ypogegrammeni", "\u1f80", "\u1f88", true },
        { "Roman numerals", "\u2160", "\u2170", true },
        { "circled letters", "\u24b6", "\u24d0", true },
        { "fullwidth letters", "\uff21", "\uff41", true },
        { "DZ digraphs", "\u01c4", "\u01c6", true },
        // One-way mappings do not fold: each of these stays a name of its own.
        { "titlecase Dz", "\u01c5", "\u01c4", false },
        { "sharp s", "\u00df", "\u1e9e", false },
        { "dotless i", "\u0131", "I", false },
        { "dotted I", "\u0130", "i", false },
        { "long s", "\u017f", "S", false },
        { "final sigma", "\u03c2", "\u03a3", false },
        { "micro sign", "\u00b5", "\u039c", false },
        { "Kelvin sign", "\u212a", "k", false },
        { "Ohm sign", "\u2126", "\u03c9", false },
        // Beyond the Basic Multilingual Plane nothing folds: Windows compares unit by unit.
        { "Deseret", "\U00010400", "\U00010428", false },
    };
    // Each row works under its own parent, "Scripts\" plus its label, so a name stored by one row
    // cannot be found by another row's spelling.
    for (const Case& c : cases) {
        const std::string parent = std::string("Scripts\\") + c.what;
        // Makes both a subkey and a value named `stored`, so one row checks key lookup and value
        // lookup against the same rule.
        const win::HKEY key = create(parent + "\\" + c.stored);
        EXPECT_EQ(m_registry.RegCloseKey(key), 0);
        const win::HKEY holder = create(parent);
        ASSERT_EQ(m_calls.set(holder, c.stored, win::REG_SZ, "v\0"s), 0) << c.what;
        EXPECT_EQ(m_registry.RegCloseKey(holder), 0);
        // Folded rows must find the value; rows kept apart must answer not found.
        const win::LONG expected = c.same ? 0 : win::ERROR_FILE_NOT_FOUND;
        EXPECT_EQ(
            m_calls.keyExists(win::HKEY_LOCAL_MACHINE, m_sandbox.keyPath(parent + "\\" + c.asked)),
            c.same)
            << c.what;
        EXPECT_EQ(queryAt(parent, c.asked).answer, expected) << c.what;
    }
}

// Creates keys under "Paths" from paths with odd backslashes, then checks where each key ended up
// and that opening with the same path reaches it.
TEST_F(Registry, SplitsKeyPathsAsWindowsDoes)
{
    const win::HKEY base = create("Paths");
    struct Case {
        const char* what;
        std::string made;
        win::LONG answer;
        std::string found; // where the key made is found afterwards
    };
    // The limits on a level's length and on the depth are the POSIX layer's own table.
    const std::vector<Case> cases {
        { "run of backslashes", "a\\\\\\b", 0, "a\\b" },
        { "trailing backslash", "c\\", 0, "c" },
        { "several trailing backslashes", "e\\f\\\\\\", 0, "e\\f" },
        { "leading backslash", "\\g", win::ERROR_BAD_PATHNAME, "" },
        { "one backslash", "\\", win::ERROR_BAD_PATHNAME, "" },
        { "backslashes only", "\\\\", win::ERROR_BAD_PATHNAME, "" },
        { "level of 255 characters", std::string(255, 'k'), 0, std::string(255, 'K') },
    };
    for (const Case& c : cases) {
        win::HKEY key = 0;
        const win::LONG answer = m_registry.RegCreateKeyExA(
            base, c.made.c_str(), 0, nullptr, 0, win::KEY_ALL_ACCESS, nullptr, &key, nullptr);
        EXPECT_EQ(answer, c.answer) << c.what;
        // A refused create gave no handle, so there is nothing to close or look up.
        if (answer != 0)
            continue;
        EXPECT_EQ(m_registry.RegCloseKey(key), 0);
        // Opens the key where the row says it should be found, with the backslashes already
        // normalised.
        ASSERT_EQ(m_registry.RegOpenKeyExA(base, c.found.c_str(), 0, win::KEY_QUERY_VALUE, &key), 0)
            << c.what;
        EXPECT_EQ(m_registry.RegCloseKey(key), 0);
        // Opening takes the path the same way.
        ASSERT_EQ(m_registry.RegOpenKeyExA(base, c.made.c_str(), 0, win::KEY_QUERY_VALUE, &key), 0)
            << c.what;
        EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    }
    EXPECT_EQ(m_registry.RegCloseKey(base), 0);
}

// ERROR_INVALID_PARAMETER is the 87 of the test's name. The boundaries checked: 16383 characters
// work, and from 16384 the set is refused. Up to 32766 a query or delete then answers not found;
// from 32767 they also answer 87.
TEST_F(Registry, ValueNamesTooLongToConvertAnswer87)
{
    const win::HKEY key = create("Names");
    struct Case {
        std::size_t length;
        win::LONG set;
        win::LONG query; // and delete, after the set
    };
    const std::vector<Case> cases {
        { 16383, 0, 0 },
        { 16384, win::ERROR_INVALID_PARAMETER, win::ERROR_FILE_NOT_FOUND },
        { 32766, win::ERROR_INVALID_PARAMETER, win::ERROR_FILE_NOT_FOUND },
        { 32767, win::ERROR_INVALID_PARAMETER, win::ERROR_INVALID_PARAMETER },
        { 40000, win::ERROR_INVALID_PARAMETER, win::ERROR_INVALID_PARAMETER },
    };
    for (const Case& c : cases) {
        // Each name is `length` copies of 'n', so only the length changes from row to row.
        const std::string name(c.length, 'n');
        EXPECT_EQ(m_calls.set(key, name.c_str(), win::REG_SZ, "x\0"s), c.set) << c.length;
        EXPECT_EQ(m_calls.query(key, name.c_str()).answer, c.query) << c.length;
        EXPECT_EQ(m_registry.RegDeleteValueA(key, name.c_str()), c.query) << c.length;
    }
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
}

// One create with a trailing backslash makes all three missing levels. A second create, in other
// letter case, must open the same key.
TEST_F(Registry, CreatesEveryMissingLevelInOneCall)
{
    win::HKEY key = 0;
    win::DWORD disposition = 0;
    ASSERT_EQ(m_registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE,
                  m_sandbox.keyPath("One\\Two\\Three\\").c_str(), 0, nullptr, 0, win::KEY_SET_VALUE,
                  nullptr, &key, &disposition),
        0);
    // REG_CREATED_NEW_KEY is expected because "One" did not exist before this call.
    EXPECT_EQ(disposition, win::REG_CREATED_NEW_KEY);
    EXPECT_EQ(m_calls.set(key, "Deep", win::REG_DWORD, "\x01\0\0\0"s), 0);
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    EXPECT_EQ(queryAt("One\\Two\\Three", "Deep").answer, 0);
    // The value lives only at the deepest level, so the middle level has none.
    EXPECT_EQ(queryAt("One\\Two", "Deep").answer, win::ERROR_FILE_NOT_FOUND);

    ASSERT_EQ(m_registry.RegCreateKeyExA(win::HKEY_LOCAL_MACHINE,
                  m_sandbox.keyPath("ONE\\two\\Three").c_str(), 0, nullptr, 0, win::KEY_SET_VALUE,
                  nullptr, &key, &disposition),
        0);
    // Same key, other letter case, so the disposition now says it already existed.
    EXPECT_EQ(disposition, win::REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
}

// Several handles to one key coexist, each limited to the rights asked for at its own open.
TEST_F(Registry, HonoursTheAccessAskedForAtOpen)
{
    const win::HKEY made = create("Access");
    ASSERT_EQ(m_calls.set(made, "v", win::REG_SZ, "1\0"s), 0);
    EXPECT_EQ(m_registry.RegCloseKey(made), 0);
    const std::string path = m_sandbox.keyPath("Access");
    win::HKEY reader = 0;
    win::HKEY writer = 0;
    win::HKEY nothing = 0;
    ASSERT_EQ(m_registry.RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, path.c_str(), 0, win::KEY_QUERY_VALUE, &reader),
        0);
    // Asking for no access still opens the key, but the handle can do nothing with its values.
    ASSERT_EQ(m_registry.RegOpenKeyExA(win::HKEY_LOCAL_MACHINE, path.c_str(), 0, 0, &nothing), 0);
    EXPECT_EQ(m_calls.query(nothing, "v").answer, win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry.RegCloseKey(nothing), 0);
    ASSERT_EQ(m_registry.RegOpenKeyExA(
                  win::HKEY_LOCAL_MACHINE, path.c_str(), 0, win::KEY_SET_VALUE, &writer),
        0);
    // A query-only handle may neither set nor delete.
    EXPECT_EQ(m_calls.set(reader, "v", win::REG_SZ, "2\0"s), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_registry.RegDeleteValueA(reader, "v"), win::ERROR_ACCESS_DENIED);
    // A set-only handle may not read, even though it may delete.
    EXPECT_EQ(m_calls.query(writer, "v").answer, win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(m_calls.query(reader, "v").bytes, "1\0"s);
    // Deleted through the writer last, after the reader has confirmed the stored bytes.
    EXPECT_EQ(m_registry.RegDeleteValueA(writer, "v"), 0);
    EXPECT_EQ(m_registry.RegCloseKey(reader), 0);
    EXPECT_EQ(m_registry.RegCloseKey(writer), 0);
}

// An empty subkey and a null subkey each open the parent again as a new handle.
TEST_F(Registry, EmptyOrNullSubKeyOpensTheParentItself)
{
    const win::HKEY parent = create("Parent");
    ASSERT_EQ(m_calls.set(parent, "Here", win::REG_SZ, "yes\0"s), 0);
    // The cast gives the braced list one element type, so the loop runs over an empty string and
    // then a null pointer.
    for (const char* subKey : { "", static_cast<const char*>(nullptr) }) {
        win::HKEY same = 0;
        ASSERT_EQ(m_registry.RegOpenKeyExA(parent, subKey, 0, win::KEY_QUERY_VALUE, &same), 0);
        EXPECT_NE(same, parent); // a handle of its own, closed on its own
        EXPECT_EQ(m_calls.query(same, "Here").bytes, "yes\0"s);
        EXPECT_EQ(m_registry.RegCloseKey(same), 0);
    }
    // Closing the second handles leaves the parent's own handle usable.
    EXPECT_EQ(m_calls.query(parent, "Here").answer, 0);
    EXPECT_EQ(m_registry.RegCloseKey(parent), 0);
}

// Key and value names built from quotes, semicolons and wildcard characters are stored and matched
// as literal text.
TEST_F(Registry, NamesThatLookLikeSqlOrPatternsAreNamesLikeAnyOther)
{
    const std::vector<std::string> names { "'; DROP TABLE vals; --", "\" OR 1=1 --",
        "Robert'); DELETE FROM keys;--", "%", "_", "*?", "quote\"in'side" };
    // Each name becomes both a subkey of "Sql" and the name of a value inside that subkey, holding
    // the name plus a null as its data.
    for (const std::string& name : names) {
        const win::HKEY key = create("Sql\\" + name);
        EXPECT_EQ(m_calls.set(key, name.c_str(), win::REG_SZ, name + '\0'), 0) << name;
        EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    }
    for (const std::string& name : names) {
        EXPECT_EQ(queryAt("Sql\\" + name, name.c_str()).bytes, name + '\0') << name;
        // The parent "Sql" holds no values, so a name like "%" or "*?" must not match anything
        // there.
        EXPECT_EQ(queryAt("Sql", name.c_str()).answer, win::ERROR_FILE_NOT_FOUND) << name;
    }
}

// Closing a handle twice, or using it after closing, answers ERROR_INVALID_HANDLE.
TEST_F(Registry, AClosedKeyIsABadHandle)
{
    const win::HKEY key = create("Handles");
    EXPECT_EQ(m_registry.RegCloseKey(key), 0);
    // The second close finds the handle already gone.
    EXPECT_EQ(m_registry.RegCloseKey(key), win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(m_calls.set(key, "x", win::REG_SZ, "\0"s), win::ERROR_INVALID_HANDLE);
    EXPECT_EQ(m_registry.RegCloseKey(win::HKEY_LOCAL_MACHINE), 0); // roots are never closed
}

} // namespace
} // namespace tarnwick::testing
