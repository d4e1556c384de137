/*
 * Tests the UTF-16 and UTF-8 converters, the default code page, and how broken input on either
 * side becomes U+FFFD instead of an error.
 */
#include "platform/runtime/Utf8.h"
#include "platform/runtime/CodePage.h"

#include <gtest/gtest.h>

namespace tarnwick::rt {
namespace {

using namespace std::string_literals;

TEST(Utf8Test, WellFormedTextsRoundTripWithEmbeddedNulls)
{
    const std::u16string text = u"a\0\u00e4\u20ac\0\U0001D11E"s;
    const std::string bytes = "a\0\xC3\xA4\xE2\x82\xAC\0\xF0\x9D\x84\x9E"s;
    EXPECT_EQ(utf8FromUtf16(text), bytes);
    EXPECT_EQ(utf16FromUtf8(bytes), text);
}

TEST(Utf8Test, TheDefaultCodePageIsUtf8)
{
    EXPECT_EQ(toAnsi(u"\u00e4\0x"s), "\xC3\xA4\0x"s);
    EXPECT_EQ(fromAnsi("\xC3\xA4\0x"s), u"\u00e4\0x"s);
}

TEST(Utf8Test, LoneSurrogatesBecomeReplacementCharacters)
{
    // Each unpaired surrogate, whether high, low or cut off at the end, turns into one replacement
    // character.
    EXPECT_EQ(utf8FromUtf16(u"a\xD800"
                            u"b"),
        "a\xEF\xBF\xBD"
        "b");
    EXPECT_EQ(utf8FromUtf16(u"\xDC00\xD800"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(utf8FromUtf16(u"x\xD83D"), "x\xEF\xBF\xBD");
}

TEST(Utf8Test, MalformedBytesBecomeOneReplacementPerMaximalPart)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string expected;
    };
    // A valid start cut short, as E2 82, is one replacement; where the lead byte can never go on
    // with the byte after it, as in the overlong, surrogate and beyond-range cases, each byte is
    // replaced on its own.
    const Case cases[] = {
        { "stray continuation", "a\x80z", u"a\uFFFDz" },
        { "byte never used", "\xFF\xFE", u"\uFFFD\uFFFD" },
        { "truncated at the end", "a\xE2\x82", u"a\uFFFD" },
        { "truncated before ASCII", "\xE2\x82z", u"\uFFFDz" },
        { "overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD" },
        { "overlong three bytes", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD" },
        { "encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" },
        { "null inside a sequence", "\xC3\0"s, u"\uFFFD\0"s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16FromUtf8(c.bytes), c.expected) << c.name;
}

} // namespace
} // namespace tarnwick::rt
