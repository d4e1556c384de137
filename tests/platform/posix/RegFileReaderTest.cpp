/*
 * Tests RegFileReader::read, which parses registry editor export text into keys, each with a hive,
 * a path and typed values whose data is raw bytes. The first test covers comments, escaped quotes,
 * the default value @, dword, a hex list continued on the next line, hex(2), hex(b), and hive
 * names in any case. The second feeds the same content as UTF-8, UTF-8 with a byte order mark, and
 * UTF-16LE. The third checks that malformed input fails with an error that, where the fault lies
 * in one line, names that line.
 */
#include "platform/posix/RegFileReader.h"
#include "support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The registry editor's text format, as an administrator or a distribution writes defaults in it.
namespace tarnwick::posix {
namespace {

using namespace std::string_literals;

const std::string kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";

TEST(RegFileReader, ReadsKeysAndEveryKindOfValue)
{
    // dword:0000002a must become the little-endian bytes 2a 00 00 00, and the hex list goes on
    // after the trailing backslash. hex(2) data is given as UTF-16 bytes yet is expected back as
    // narrow text.
    const std::string file = kHeader
        + "; defaults\r\n"
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick]\r\n"
          "\"HelpFileName\"=\"%TarnwickData%/tarnwick-help.html\"\r\n"
          "\"Quoted \\\"name\\\"\"=\"C:\\\\Help\\\\\"\r\n"
          "@=\"default\"\r\n"
          "\"Count\"=dword:0000002a\r\n"
          "\"Bytes\"=hex:01,02,\\\r\n"
          "  ff\r\n"
          "\"Path\"=hex(2):25,00,41,00,25,00,00,00\r\n"
          "\"Wide\"=hex(b):05,00,00,00,00,00,00,00\r\n"
          "\r\n"
          "[hkey_classes_root\\.tarnwick]\r\n";
    std::string error;
    const auto keys = RegFileReader::read(file, error);
    ASSERT_TRUE(keys) << error;
    ASSERT_EQ(keys->size(), 2u);
    const RegFileReader::Key& key = keys->front();
    EXPECT_EQ(key.hive, win::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(key.path, "SOFTWARE\\Tarnwick");
    // String data keeps its closing NUL; the s suffix keeps the embedded \0 in the std::string.
    const std::vector<RegFileReader::Value> expected {
        { "HelpFileName", win::REG_SZ, "%TarnwickData%/tarnwick-help.html\0"s },
        { "Quoted \"name\"", win::REG_SZ, "C:\\Help\\\0"s },
        { "", win::REG_SZ, "default\0"s },
        { "Count", win::REG_DWORD, "\x2a\0\0\0"s },
        { "Bytes", win::REG_BINARY, "\x01\x02\xff"s },
        { "Path", win::REG_EXPAND_SZ,
            "%A%\0"s }, // texts in hex arrive as the A functions store them
        { "Wide", win::REG_QWORD, "\x05\0\0\0\0\0\0\0"s },
    };
    ASSERT_EQ(key.values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(key.values[i].name, expected[i].name) << i;
        EXPECT_EQ(key.values[i].type, expected[i].type) << i;
        EXPECT_EQ(key.values[i].data, expected[i].data) << i;
    }
    // A key with no values is still returned, and a lower-case hive name is accepted.
    EXPECT_EQ(keys->back().hive, win::HKEY_CLASSES_ROOT);
    EXPECT_EQ(keys->back().path, ".tarnwick");
    EXPECT_TRUE(keys->back().values.empty());
}

TEST(RegFileReader, ReadsEveryEncodingTheEditorWrites)
{
    const std::u16string text
        = u"Windows Registry Editor Version 5.00\r\n\r\n"
          u"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick]\r\n"
          u"\"HelpFileName\"=\"/usr/share/tarnwick/Hilfe \u00fcber.html\"\r\n";
    const std::string utf8 = "Windows Registry Editor Version 5.00\n\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick]\n"
                             "\"HelpFileName\"=\"/usr/share/tarnwick/Hilfe \xC3\xBC"
                             "ber.html\"\n";
    // Plain UTF-8, UTF-8 after a byte order mark, and the UTF-16 form must each give the value's
    // data as UTF-8 with a closing NUL.
    for (const std::string& file : { utf8, "\xEF\xBB\xBF" + utf8, testing::utf16le(text) }) {
        std::string error;
        const auto keys = RegFileReader::read(file, error);
        ASSERT_TRUE(keys) << error;
        ASSERT_EQ(keys->size(), 1u);
        ASSERT_EQ(keys->front().values.size(), 1u);
        EXPECT_EQ(keys->front().values[0].data,
            "/usr/share/tarnwick/Hilfe \xC3\xBC"
            "ber.html\0"s);
    }
}

TEST(RegFileReader, RefusesWhatIsNoFileOfDefaults)
{
    const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick]\n";
    struct Case {
        std::string file;
        std::string error;
    };
    // The file must begin with the version 5 header. HKEY_CURRENT_USER keys, removals of keys or
    // values, malformed lines, a dword wider than eight hex digits, and hex(2) data of an odd byte
    // count are refused, as are text that is neither UTF-8 nor UTF-16 and an odd byte count after
    // a UTF-16 byte order mark.
    const std::vector<Case> cases {
        { "", "does not begin with" },
        { "REGEDIT4\n\n" + key, "does not begin with" },
        { "<?xml version=\"1.0\"?>\n", "does not begin with" },
        { kHeader + "[HKEY_CURRENT_USER\\Software\\Tarnwick]\n", "line 3: \"HKEY_CURRENT_USER\"" },
        { kHeader + "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick]\n", "line 3: a key is removed" },
        { kHeader + key + "\"HelpFileName\"=-\n", "line 4: a value is removed" },
        { kHeader + "\"HelpFileName\"=\"x\"\n", "line 3: a value comes before any key" },
        { kHeader + key + "\"HelpFileName\"=\"x\n", "line 4: the text is not closed" },
        { kHeader + key + "\"HelpFileName\"\n", "line 4: the value's name is not followed by =" },
        { kHeader + key + "\"Bytes\"=hex:01,zz\n", "line 4: the value is none of" },
        { kHeader + key + "\"Path\"=hex(2):41,00,42\n", "line 4: the value is none of" },
        { kHeader + key + "\"Count\"=dword:123456789\n", "line 4: dword:" },
        { kHeader + key + "HelpFileName=x\n", "line 4: a line is neither" },
        { kHeader + key + "\"HelpFileName\"=\"\xFF\xFE\"\n", "neither UTF-8 nor UTF-16" },
        { "\xFF\xFE"
          "W\0i\0n"s,
            "half a character" },
    };
    for (const Case& c : cases) {
        std::string error;
        // Each case must fail. Only a fragment of the error is matched, so the wording around it
        // may change.
        EXPECT_FALSE(RegFileReader::read(c.file, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << " gave: " << error;
    }
}

} // namespace
} // namespace tarnwick::posix
