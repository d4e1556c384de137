/*
 * Table test of VersionText. The rows with 123 and 12345 show that padding only widens short
 * fields and never truncates them. Every result ends with the same build stamp after two spaces.
 */
#include "about/VersionText.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(VersionText, PadsMinorToTwoAndRevisionToFourDigitsBeforeTheBuildStamp)
{
    const struct {
        std::int32_t major, minor, revision;
        const char16_t* expected;
    } cases[] = {
        { 0, 0, 4, u"0.00.0004  (16/12/2025, 12:30pm)" },
        { 1, 2, 3, u"1.02.0003  (16/12/2025, 12:30pm)" },
        { 1, 123, 3, u"1.123.0003  (16/12/2025, 12:30pm)" },
        { 2, 10, 12345, u"2.10.12345  (16/12/2025, 12:30pm)" },
        { 10, 0, 0, u"10.00.0000  (16/12/2025, 12:30pm)" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionText(c.major, c.minor, c.revision), c.expected)
            << c.major << "." << c.minor << "." << c.revision;
    }
}

} // namespace
} // namespace tarnwick
