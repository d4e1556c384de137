/*
 * Tests Variant conversions among text, Decimal, Currency, double and the 16-, 32- and 64-bit
 * targets of toInteger, toLong and toInt64. Fractions round half to even, values past a target's
 * range raise error 6 and texts that are no plain decimal number raise error 13; it also checks
 * reading texts into Decimal, writing numbers as text and that Empty reads as zero.
 */
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace tarnwick::rt {
namespace {

// Answers the number of the RuntimeError the call throws, or 0 when it returns normally.
std::int32_t failureNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeError& failure) {
        return failure.number();
    }
    return 0;
}

constexpr std::int32_t kOverflow = 6;
constexpr std::int32_t kTypeMismatch = 13;

// One number held in each kind that can carry a fraction.
std::vector<Variant> eachFractionalKind(const char16_t* text, std::int64_t tenThousandths)
{
    // The double is the ten-thousandths divided by Currency::kScale, which the tables pair with
    // their texts, as 25000 with 2.5.
    return { Variant(text), Variant(toDecimal(Variant(text))), Variant(Currency { tenThousandths }),
        Variant::fromDouble(static_cast<double>(tenThousandths) / Currency::kScale) };
}

TEST(VariantConversionTest, HalvesRoundToTheEvenNeighbour)
{
    struct Case {
        const char16_t* text;
        std::int64_t tenThousandths;
        std::int64_t expected;
    };
    // 2.5 goes to 2 and 3.5 to 4, -0.5 to 0, while 2.5001, just past the half, goes up to 3; -1.7
    // is no half and goes to -2.
    const Case cases[] = {
        { u"2.5", 25000, 2 },
        { u"3.5", 35000, 4 },
        { u"-2.5", -25000, -2 },
        { u"-3.5", -35000, -4 },
        { u"0.5", 5000, 0 },
        { u"1.5", 15000, 2 },
        { u"-0.5", -5000, 0 },
        { u"2.5001", 25001, 3 },
        { u"2.4999", 24999, 2 },
        { u"-1.7", -17000, -2 },
    };
    for (const Case& c : cases) {
        for (const Variant& value : eachFractionalKind(c.text, c.tenThousandths)) {
            const std::string label
                = std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text))
                + " as kind " + std::to_string(static_cast<int>(value.kind()));
            EXPECT_EQ(toInteger(value), c.expected) << label;
            EXPECT_EQ(toLong(value), c.expected) << label;
            EXPECT_EQ(toInt64(value), c.expected) << label;
        }
    }
}

TEST(VariantConversionTest, CurrencyRoundsHalfToEvenAtItsFourthPlace)
{
    struct Case {
        Variant value;
        std::int64_t expected;
    };
    // Currency keeps four places: 0.00015 is 1.5 ten-thousandths and goes to the even 2, 0.000251
    // goes to 3, and 1234.56789 gives 12345678.9, so 12345679; integers scale by 10000.
    const Case cases[] = {
        { Variant(u"2.5"), 25000 },
        { Variant(u"0.00005"), 0 },
        { Variant(u"0.00015"), 2 },
        { Variant(u"0.00025"), 2 },
        { Variant(u"-0.00025"), -2 },
        { Variant(u"0.000251"), 3 },
        { Variant(Decimal { 123456789, 5 }), 12345679 }, // 1234.56789
        { Variant(std::int16_t { -7 }), -70000 },
        { Variant(std::int32_t { 100000 }), 1000000000 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(toCurrency(c.value).tenThousandths, c.expected) << "case " << (&c - cases);
}

TEST(VariantConversionTest, ValuesOutsideTheTargetRangeOverflow)
{
    // Each value lies just past its target: 40000 beyond 32767, 4294967295 beyond the largest
    // 32-bit value, 2147483647.5 rounding to the even 2147483648, 9223372036854775808 beyond the
    // 64-bit maximum.
    const Variant big16(u"40000");
    const Variant unsigned32(Decimal { 4294967295, 0 });
    const Variant roundsPast32(u"2147483647.5");
    const Variant past64(u"9223372036854775808");
    // Whole units times 10000: 922337203685478 would need 9223372036854780000, past the 64-bit
    // maximum; pastDecimal is one more than 2^96 - 1.
    const Variant pastCurrency(u"922337203685478");
    const Variant pastDecimal(u"79228162514264337593543950336");
    EXPECT_EQ(failureNumber([&] { toInteger(big16); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toInteger(Variant(std::int32_t { -32769 })); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toLong(unsigned32); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toLong(roundsPast32); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toInt64(past64); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toCurrency(pastCurrency); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toCurrency(Variant(u"-922337203685478")); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { Currency::fromWhole(922337203685478); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { Currency::fromWhole(-922337203685478); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toDecimal(pastDecimal); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { toDecimal(Variant(u"1e29")); }), kOverflow);
    // A double too large for any Decimal, and NaN, overflow too.
    EXPECT_EQ(failureNumber([&] { Variant::fromDouble(1e30); }), kOverflow);
    EXPECT_EQ(failureNumber([&] { Variant::fromDouble(std::nan("")); }), kOverflow);
}

TEST(VariantConversionTest, TheEdgesOfEachRangeStillFit)
{
    EXPECT_EQ(toInteger(Variant(u"32767")), 32767);
    EXPECT_EQ(toInteger(Variant(u"-32768.5")), -32768); // the even neighbour is in range
    EXPECT_EQ(toLong(Variant(u"-2147483648")), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt64(Variant(u"9223372036854775807")), std::numeric_limits<std::int64_t>::max());
    // 922337203685477.5807 in ten-thousandths is exactly the 64-bit maximum.
    EXPECT_EQ(toCurrency(Variant(u"922337203685477.5807")).tenThousandths,
        std::numeric_limits<std::int64_t>::max());
    // 922337203685477 whole units give 9223372036854770000, 5807 short of the maximum, so the next
    // whole unit is the first to overflow.
    EXPECT_EQ(Currency::fromWhole(922337203685477).tenThousandths, 9223372036854770000);
    EXPECT_EQ(Currency::fromWhole(-922337203685477).tenThousandths, -9223372036854770000);
    const Variant largestDecimal(u"79228162514264337593543950335");
    // The largest Decimal must survive to Decimal and back to text unchanged.
    EXPECT_EQ(toText(Variant(toDecimal(largestDecimal))), largestDecimal.asText());
}

TEST(VariantConversionTest, TextsThatAreNoNumberAreATypeMismatch)
{
    // Grouping commas, a currency sign, a hex prefix, inner spaces, a lone dot or a bare exponent
    // all make a type mismatch.
    for (const char16_t* text : { u"abc", u"", u"   ", u"1,000", u"12abc", u"--1", u"1e", u".",
             u"1.2.3", u"$5", u"&H10", u"1 2" }) {
        EXPECT_EQ(failureNumber([&] { toInteger(Variant(text)); }), kTypeMismatch)
            << std::string(text, text + std::char_traits<char16_t>::length(text));
        EXPECT_EQ(failureNumber([&] { toCurrency(Variant(text)); }), kTypeMismatch);
    }
    // asText and asLong read the held kind without converting, so a number asked for text, or a
    // text for a long, is a mismatch.
    EXPECT_EQ(failureNumber([] { Variant(std::int16_t { 1 }).asText(); }), kTypeMismatch);
    EXPECT_EQ(failureNumber([] { Variant(u"1").asLong(); }), kTypeMismatch);
}

TEST(VariantConversionTest, TextsAreReadAsPlainDecimalNumbers)
{
    struct Case {
        const char16_t* text;
        Decimal expected;
    };
    // Decimal holds a whole value and a count of places, so {25, 1} is 2.5; surrounding spaces,
    // tabs and a plus sign are allowed, exponents are folded in and trailing zeros dropped, as
    // 007.500 giving {75, 1}.
    const Case cases[] = {
        { u"42", { 42, 0 } },
        { u" 2.5 ", { 25, 1 } },
        { u"\t-1\t", { -1, 0 } },
        { u"+7", { 7, 0 } },
        { u"1e3", { 1000, 0 } },
        { u"2.5E-1", { 25, 2 } },
        { u".5", { 5, 1 } },
        { u"5.", { 5, 0 } },
        { u"007.500", { 75, 1 } },
        { u"-0", { 0, 0 } },
        // Beyond 28 places the digits round away, half to even.
        { u"0.00000000000000000000000000025", { 2, 28 } },
        { u"0.00000000000000000000000000035", { 4, 28 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(toDecimal(Variant(c.text)), c.expected)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
}

TEST(VariantConversionTest, NumbersBecomePlainDecimalText)
{
    struct Case {
        Variant value;
        const char16_t* expected;
    };
    // Empty gives an empty text, a text comes back untouched, and numbers print without trailing
    // zeros or an exponent, e.g. Decimal {1200, 2} as 12.
    const Case cases[] = {
        { Variant(), u"" },
        { Variant(u" x "), u" x " },
        { Variant(std::int16_t { -5 }), u"-5" },
        { Variant(std::int32_t { 2000000000 }), u"2000000000" },
        { Variant(Currency { 50000 }), u"5" },
        { Variant(Currency { 25000 }), u"2.5" },
        { Variant(Currency { -2500 }), u"-0.25" },
        { Variant(Currency { 1 }), u"0.0001" },
        { Variant(Decimal { 12345, 2 }), u"123.45" },
        { Variant(Decimal { 1200, 2 }), u"12" },
        { Variant(Decimal { 0, 3 }), u"0" },
        { Variant(Decimal { -5, 3 }), u"-0.005" },
        { Variant::fromDouble(0.1), u"0.1" },
        { Variant::fromDouble(-1.5e20), u"-150000000000000000000" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(toText(c.value), c.expected);
}

TEST(VariantConversionTest, EmptyReadsAsZero)
{
    const Variant empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(toInteger(empty), 0);
    EXPECT_EQ(toLong(empty), 0);
    EXPECT_EQ(toInt64(empty), 0);
    EXPECT_EQ(toCurrency(empty), Currency {});
    EXPECT_EQ(toDecimal(empty), Decimal {});
}

TEST(VariantConversionTest, DecimalsCarryNoTrailingZerosAfterConversion)
{
    // Trailing zeros are cut from the ten-thousandths: 12500 gives {125, 2}, not {12500, 4}.
    EXPECT_EQ(toDecimal(Variant(Currency { 50000 })), (Decimal { 5, 0 }));
    EXPECT_EQ(toDecimal(Variant(Currency { 12500 })), (Decimal { 125, 2 }));
    EXPECT_EQ(Variant::fromDouble(1.5).asDecimal(), (Decimal { 15, 1 }));
}

} // namespace
} // namespace tarnwick::rt
