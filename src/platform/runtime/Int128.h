#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace tarnwick::rt {

namespace detail {

// Outside the class, so that compilers can evaluate the converting constructor in a
// constant expression before the class's own members are defined.
template <std::integral Integer> constexpr bool isNegativeInteger(Integer value)
{
    if constexpr (std::signed_integral<Integer>)
        return value < 0;
    else
        return false;
}

} // namespace detail

/// A signed 128-bit integer in two's complement, in plain C++ so that every compiler builds
/// the decimal arithmetic alike. It wraps on overflow as the built-in integers of some
/// compilers do; the callers keep their values within range. Division truncates toward
/// zero and the remainder takes the dividend's sign, as for the built-in types.
class Int128 {
public:
    constexpr Int128() = default;
    // Converts implicitly, as a built-in integer does.
    template <std::integral Integer>
    constexpr Int128(Integer value)
        : m_high(detail::isNegativeInteger(value) ? ~std::uint64_t { 0 } : 0)
        , m_low(static_cast<std::uint64_t>(value))
    {
    }

    /// The low bits, as a cast of a built-in integer gives them.
    template <std::integral Integer> explicit constexpr operator Integer() const
    {
        return static_cast<Integer>(m_low);
    }

    constexpr bool isNegative() const { return (m_high >> 63) != 0; }

    friend constexpr bool operator==(const Int128&, const Int128&) = default;
    friend constexpr std::strong_ordering operator<=>(const Int128& a, const Int128& b)
    {
        if (a.m_high != b.m_high)
            return static_cast<std::int64_t>(a.m_high) <=> static_cast<std::int64_t>(b.m_high);
        return a.m_low <=> b.m_low;
    }

    constexpr Int128 operator-() const { return Int128(~m_high, ~m_low) + Int128(1); }

    friend constexpr Int128 operator+(const Int128& a, const Int128& b)
    {
        const std::uint64_t low = a.m_low + b.m_low;
        return Int128(a.m_high + b.m_high + (low < a.m_low ? 1 : 0), low);
    }
    friend constexpr Int128 operator-(const Int128& a, const Int128& b) { return a + -b; }
    friend constexpr Int128 operator*(const Int128& a, const Int128& b)
    {
        Int128 product = wideProduct(a.m_low, b.m_low);
        product.m_high += a.m_high * b.m_low + a.m_low * b.m_high;
        return product;
    }
    friend constexpr Int128 operator/(const Int128& a, const Int128& b)
    {
        Int128 remainder;
        return divide(a, b, remainder);
    }
    friend constexpr Int128 operator%(const Int128& a, const Int128& b)
    {
        Int128 remainder;
        divide(a, b, remainder);
        return remainder;
    }
    friend constexpr Int128 operator<<(const Int128& a, int bits)
    {
        if (bits <= 0)
            return a;
        if (bits >= 64)
            return Int128(a.m_low << (bits - 64), 0);
        return Int128((a.m_high << bits) | (a.m_low >> (64 - bits)), a.m_low << bits);
    }

    constexpr Int128& operator+=(const Int128& other) { return *this = *this + other; }
    constexpr Int128& operator-=(const Int128& other) { return *this = *this - other; }
    constexpr Int128& operator*=(const Int128& other) { return *this = *this * other; }
    constexpr Int128& operator/=(const Int128& other) { return *this = *this / other; }
    constexpr Int128& operator++() { return *this += 1; }

private:
    constexpr Int128(std::uint64_t high, std::uint64_t low)
        : m_high(high)
        , m_low(low)
    {
    }

    // The full product of two 64-bit numbers, from their 32-bit halves.
    static constexpr Int128 wideProduct(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t mask = 0xFFFFFFFFu;
        const std::uint64_t lowLow = (a & mask) * (b & mask);
        const std::uint64_t highLow = (a >> 32) * (b & mask);
        const std::uint64_t lowHigh = (a & mask) * (b >> 32);
        const std::uint64_t highHigh = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (lowLow >> 32) + (highLow & mask) + (lowHigh & mask);
        return Int128(highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & mask));
    }

    // Long division of the magnitudes, one bit at a time; the signs are put back after.
    static constexpr Int128 divide(const Int128& dividend, const Int128& divisor, Int128& rest)
    {
        const bool negativeQuotient = dividend.isNegative() != divisor.isNegative();
        const Int128 top = dividend.isNegative() ? -dividend : dividend;
        const Int128 bottom = divisor.isNegative() ? -divisor : divisor;
        Int128 quotient;
        Int128 remainder;
        for (int bit = 127; bit >= 0; --bit) {
            remainder = remainder << 1;
            remainder.m_low |= top.bit(bit);
            if (!lessUnsigned(remainder, bottom)) {
                remainder = remainder - bottom;
                quotient.setBit(bit);
            }
        }
        rest = dividend.isNegative() ? -remainder : remainder;
        return negativeQuotient ? -quotient : quotient;
    }

    static constexpr bool lessUnsigned(const Int128& a, const Int128& b)
    {
        return a.m_high != b.m_high ? a.m_high < b.m_high : a.m_low < b.m_low;
    }
    constexpr std::uint64_t bit(int position) const
    {
        return position >= 64 ? (m_high >> (position - 64)) & 1 : (m_low >> position) & 1;
    }
    constexpr void setBit(int position)
    {
        if (position >= 64)
            m_high |= std::uint64_t { 1 } << (position - 64);
        else
            m_low |= std::uint64_t { 1 } << position;
    }

    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

} // namespace tarnwick::rt
