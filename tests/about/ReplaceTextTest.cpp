/*
 * Checks ReplaceText against a table of inputs and expected outputs; the last rows pin down what
 * the case flag means.
 */
#include "about/ReplaceText.h"

#include "platform/testing/Journal.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Both -1 and any other non-zero value select exact comparison, as the final case shows; only 0
// ignores case.
constexpr std::int16_t kExact = -1;
constexpr std::int16_t kIgnoreCase = 0;

TEST(ReplaceText, ReplacesFromTheLeftWithoutOverlapOrRescanning)
{
    // An empty find string leaves the text unchanged. With "aaa" and "aa", the first match uses
    // two a's, so the third is left alone ("Xa"). Replacing "ab" in "abab" with "abab" gives
    // "abababab" because inserted text is never searched again.
    const struct {
        const char16_t* text;
        const char16_t* find;
        const char16_t* replacement;
        std::int16_t caseSensitive;
        const char16_t* expected;
    } cases[] = {
        { u"abc", u"", u"X", kExact, u"abc" },
        { u"ABC", u"", u"X", kIgnoreCase, u"ABC" },
        { u"", u"a", u"X", kExact, u"" },
        { u"ab", u"abc", u"X", kExact, u"ab" },
        { u"a|b|c", u"|", u"\r\n", kExact, u"a\r\nb\r\nc" },
        { u"|abc|", u"|", u"!", kExact, u"!abc!" },
        { u"a|b||c", u"|", u"", kExact, u"abc" },
        { u"aaa", u"aa", u"X", kExact, u"Xa" },
        { u"aaaa", u"aa", u"X", kExact, u"XX" },
        { u"xa", u"aa", u"X", kExact, u"xa" },
        { u"a", u"a", u"aa", kExact, u"aa" },
        { u"abab", u"ab", u"abab", kExact, u"abababab" },
        { u"Hello hello", u"HELLO", u"bye", kIgnoreCase, u"bye bye" },
        { u"Hello hello", u"HELLO", u"bye", kExact, u"Hello hello" },
        { u"A-b-C", u"B", u"x", kIgnoreCase, u"A-x-C" },
        // Any non-zero flag asks for an exact comparison.
        { u"Hello hello", u"hello", u"bye", 1, u"Hello bye" },
    };
    for (const auto& c : cases) {
        // On failure the message names the inputs, narrowed to bytes so gtest can print them.
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement, c.caseSensitive), c.expected)
            << "text '" << testing::narrow(c.text) << "', find '" << testing::narrow(c.find)
            << "', flag " << c.caseSensitive;
    }
}

} // namespace
} // namespace tarnwick
