/*
 * Tests the Int128 type: products and quotients past 64 bits, truncating division, ordering across
 * the sign and narrowing casts, each checked against hand-worked decimal text and, where the
 * compiler offers __int128, against it on random operands.
 */
#include "platform/runtime/Int128.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tarnwick::rt {
namespace {

// Digits come from repeated % 10 and / 10 on the value itself; since the remainder takes the
// dividend's sign, a negative digit is flipped instead of negating the value.
std::string decimal(Int128 value)
{
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    std::string digits;
    for (Int128 rest = value; rest != 0; rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
    }
    return negative ? "-" + digits : digits;
}

Int128 powerOfTen(int exponent)
{
    Int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

TEST(Int128, CarriesProductsAndQuotientsBeyondSixtyFourBits)
{
    // 2^96 - 1; multiplied by 10000 it needs 110 bits, well beyond 64.
    const Int128 maxMantissa = (Int128(1) << 96) - 1;
    EXPECT_EQ(decimal(maxMantissa), "79228162514264337593543950335");
    EXPECT_EQ(decimal(maxMantissa * 10000), "792281625142643375935439503350000");
    EXPECT_EQ(decimal(powerOfTen(38)), "100000000000000000000000000000000000000");
    // 10^38 = 7 × 14285714285714285714285714285714285714 + 2.
    EXPECT_EQ(decimal(powerOfTen(38) / 7), "14285714285714285714285714285714285714");
    EXPECT_EQ(decimal(powerOfTen(38) % 7), "2");
    EXPECT_EQ(decimal(-maxMantissa), "-79228162514264337593543950335");
}

TEST(Int128, TruncatesTowardZeroWithTheRemainderOfTheDividendsSign)
{
    struct Row {
        int dividend, divisor, quotient, remainder;
    };
    // All four sign pairings: the quotient truncates toward zero and quotient times divisor plus
    // remainder gives back the dividend, e.g. -3 × 2 + -1 = -7.
    for (const Row row : { Row { 7, 2, 3, 1 }, Row { -7, 2, -3, -1 }, Row { 7, -2, -3, 1 },
             Row { -7, -2, 3, -1 } }) {
        EXPECT_EQ(Int128(row.dividend) / row.divisor, row.quotient) << row.dividend;
        EXPECT_EQ(Int128(row.dividend) % row.divisor, row.remainder) << row.dividend;
    }
}

TEST(Int128, OrdersAcrossTheSign)
{
    EXPECT_LT(Int128(-1), Int128(0));
    EXPECT_LT(-(Int128(1) << 100), Int128(-1));
    // 2^64 is one more than the largest unsigned 64-bit value, so only the carry into the high
    // half orders them.
    EXPECT_GT(Int128(1) << 64, Int128(~std::uint64_t { 0 }));
    EXPECT_EQ(static_cast<std::int64_t>(Int128(std::int64_t { -5 })), -5);
    EXPECT_EQ(static_cast<std::int16_t>(Int128(-32768)), -32768);
}

#ifdef __SIZEOF_INT128__
// Where the compiler has a 128-bit integer of its own, it is the reference.
__extension__ using Native = __int128;

std::string decimal(Native value)
{
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    std::string digits;
    for (Native rest = value; rest != 0; rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
    }
    return negative ? "-" + digits : digits;
}

TEST(Int128, AgreesWithTheCompilersOwnOnRandomOperands)
{
    std::mt19937_64 random(12345);
    for (int round = 0; round < 500; ++round) {
        const auto a = static_cast<std::int64_t>(random());
        // Shifting b right by up to 62 bits mixes large divisors with very small ones.
        const auto b = static_cast<std::int64_t>(random()) >> (round % 63);
        const int shift = round % 60;
        const Int128 product = Int128(a) * b - (Int128(b) << shift);
        const Native nativeProduct = Native(a) * b - (Native(b) << shift);
        ASSERT_EQ(decimal(product), decimal(nativeProduct)) << a << " " << b;
        // A zero b would divide by zero, so 7 takes its place.
        const std::int64_t divisor = b == 0 ? 7 : b;
        ASSERT_EQ(decimal(product / divisor), decimal(nativeProduct / divisor)) << a << " " << b;
        ASSERT_EQ(decimal(product % divisor), decimal(nativeProduct % divisor)) << a << " " << b;
    }
}
#endif

} // namespace
} // namespace tarnwick::rt
