/*
 * Tests toAnsi and fromAnsi with the UTF-8 code page installed; the fixture installs it before
 * each test and removes it after, so other tests keep the default.
 */
#include "platform/runtime/CodePage.h"

#include <gtest/gtest.h>

namespace tarnwick::rt {
namespace {

using namespace std::string_literals;

class Utf8CodePageTest : public ::testing::Test {
protected:
    void SetUp() override { rt::installCodePage(&rt::utf8CodePage()); }
    void TearDown() override { rt::installCodePage(nullptr); }
};

TEST_F(Utf8CodePageTest, TextsRoundTripWithEmbeddedNulls)
{
    // A multi-string as the settings store hands it over: each string null-terminated.
    const std::u16string text = u"C:\\\u00e4\0\u20ac\U0001F600\0"s;
    const std::string bytes = "C:\\\xC3\xA4\0\xE2\x82\xAC\xF0\x9F\x98\x80\0"s;
    EXPECT_EQ(rt::toAnsi(text), bytes);
    EXPECT_EQ(rt::fromAnsi(bytes), text);
}

TEST_F(Utf8CodePageTest, DamagedInputIsReplacedNotRefused)
{
    // Undecodable bytes and lone surrogates each become a replacement character, and the text
    // after them, null included, is kept.
    EXPECT_EQ(rt::fromAnsi("a\xFF\0b"s), u"a\uFFFD\0b"s);
    EXPECT_EQ(rt::toAnsi(u"a\xDC00\0"s), "a\xEF\xBF\xBD\0"s);
}

} // namespace
} // namespace tarnwick::rt
