/*
 * Tests formatPicture on integers: each 0 in the picture adds a required digit, # adds none,
 * longer numbers print in full and the sign sits outside the padding.
 */
#include "platform/runtime/Variant.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwick::rt {
namespace {

TEST(NumberPictureTest, ZerosInThePictureSetTheLeastNumberOfDigits)
{
    struct Case {
        std::int64_t number;
        const char16_t* picture;
        const char16_t* expected;
    };
    // Zero with no 0 in the picture prints nothing: 0 with ## gives an empty text.
    const Case cases[] = {
        { 0, u"##00", u"00" },
        { 4, u"##00", u"04" },
        { 12, u"##00", u"12" },
        { 123, u"##00", u"123" },
        { -4, u"##00", u"-04" },
        { 4, u"##0000", u"0004" },
        { 0, u"##0000", u"0000" },
        { 12345, u"##0000", u"12345" },
        { -123, u"##0000", u"-0123" },
        { 0, u"##", u"" },
        { 7, u"##", u"7" },
        { std::numeric_limits<std::int64_t>::min(), u"##00", u"-9223372036854775808" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPicture(c.number, c.picture), c.expected) << c.number;
}

} // namespace
} // namespace tarnwick::rt
