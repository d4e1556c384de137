/*
 * Tests the text helpers: left, right and mid cut pieces using one-based positions, find answers a
 * one-based position or zero, trim, digits, blanks and fromCode build texts, upper and lower touch
 * only ASCII, and invalid counts or positions raise error 5.
 */
#include "platform/runtime/Text.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick::rt {
namespace {

using namespace std::string_literals;

TEST(TextTest, LeftRightAndMidTakeWhatThereIsBeyondTheEnd)
{
    EXPECT_EQ(left(u"abc", 2), u"ab");
    EXPECT_EQ(left(u"abc", 10), u"abc");
    EXPECT_EQ(left(u"abc", 0), u"");
    EXPECT_EQ(right(u"abc", 2), u"bc");
    EXPECT_EQ(right(u"abc", 10), u"abc");
    EXPECT_EQ(right(u"abc", 0), u"");
    EXPECT_EQ(mid(u"abcdef", 2, 3), u"bcd");
    // mid takes whatever lies from its position onward: from 5 in abcdef only ef is left.
    EXPECT_EQ(mid(u"abcdef", 5, 10), u"ef");
    EXPECT_EQ(mid(u"abcdef", 3), u"cdef");
    // Position 7 is just past the end of a six-unit text, which gives an empty text rather than an
    // error.
    EXPECT_EQ(mid(u"abcdef", 7), u"");
    EXPECT_EQ(mid(u"abcdef", 100, 2), u"");
    EXPECT_EQ(mid(u"abc", 1, 0), u"");
}

TEST(TextTest, NegativeCountsAndPositionsBeforeTheStartAreInvalidCalls)
{
    // Passes only when the call throws a RuntimeError with number 5; a call that returns adds a
    // failure.
    const auto expectInvalid = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& failure) {
            EXPECT_EQ(failure.number(), 5);
        }
    };
    expectInvalid([] { left(u"abc", -1); });
    expectInvalid([] { right(u"abc", -1); });
    expectInvalid([] { mid(u"abc", 0, 1); });
    expectInvalid([] { find(u"abc", u"a", 0); });
    expectInvalid([] { blanks(-1); });
}

TEST(TextTest, FindAnswersOneBasedPositionsOrZero)
{
    struct Case {
        std::u16string_view text;
        std::u16string_view sought;
        std::int32_t start;
        std::int32_t expected;
    };
    // An empty sought text is found at the start position while that lies within the text, so 2
    // for abc, but never at 4 and never in an empty text.
    const Case cases[] = {
        { u"abcabc", u"c", 1, 3 },
        { u"abcabc", u"c", 4, 6 },
        { u"abcabc", u"c", 6, 6 },
        { u"abcabc", u"abc", 2, 4 },
        { u"abcabc", u"x", 1, 0 },
        { u"abcabc", u"c", 7, 0 },
        { u"abc", u"B", 1, 0 }, // case matters
        { u"abc", u"abcd", 1, 0 },
        { u"abc", u"", 2, 2 },
        { u"abc", u"", 4, 0 },
        { u"", u"", 1, 0 },
        { u"", u"a", 1, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(c.text, c.sought, c.start), c.expected)
            << std::string(c.text.begin(), c.text.end()) << " / "
            << std::string(c.sought.begin(), c.sought.end()) << " from " << c.start;
}

TEST(TextTest, TrimRemovesOnlySpacesAtBothEnds)
{
    EXPECT_EQ(trim(u"  a b  "), u"a b");
    EXPECT_EQ(trim(u"\ta\t"), u"\ta\t");
    // Only the space goes; tab, carriage return and line feed stay.
    EXPECT_EQ(trim(u" \r\n"), u"\r\n");
    EXPECT_EQ(trim(u"   "), u"");
    EXPECT_EQ(trim(u""), u"");
}

TEST(TextTest, WithoutAnInstalledMappingOnlyAsciiLettersChangeCase)
{
    EXPECT_EQ(upper(u"abz AZ 09 \u00e4"), u"ABZ AZ 09 \u00e4");
    EXPECT_EQ(lower(u"ABZ az 09 \u00c4"), u"abz az 09 \u00c4");
    EXPECT_EQ(upper(u"a\0b"s), u"A\0B"s);
}

TEST(TextTest, DigitsHaveASignForNegativesOnly)
{
    EXPECT_EQ(digits(0), u"0");
    EXPECT_EQ(digits(7), u"7");
    EXPECT_EQ(digits(-42), u"-42");
    EXPECT_EQ(digits(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

TEST(TextTest, BlanksAndCharactersFromCodes)
{
    EXPECT_EQ(blanks(3), u"   ");
    EXPECT_EQ(blanks(0), u"");
    EXPECT_EQ(fromCode(34), u"\"");
    EXPECT_EQ(fromCode(0), u"\0"s);
    EXPECT_EQ(fromCode(0x20AC), u"\u20ac");
    // -1 gives U+FFFF while 0x10000, beyond one unit, throws.
    EXPECT_EQ(fromCode(-1), u"\uffff");
    EXPECT_THROW(fromCode(0x10000), RuntimeError);
    // length counts the embedded null.
    EXPECT_EQ(length(u"a\0b"s), 3);
}

} // namespace
} // namespace tarnwick::rt
