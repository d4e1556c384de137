/*
 * Reads decimal numbers from text and writes them back. readNumber collects a sign, the
 * significant digits and a power-of-ten exponent with no size limit. decimalFrom then fits them
 * into a 96-bit mantissa with at most 28 places, rounding half to even, and throws Overflow when
 * the whole part cannot fit. formatScaled turns a mantissa and a scale back into plain text.
 */
#include "platform/runtime/NumberText.h"

#include "platform/runtime/RuntimeError.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace tarnwick::rt::detail {

namespace {

constexpr std::size_t kMaxMantissaDigits = 29; // 2^96 - 1 has 29 digits
// Far beyond anything a decimal holds, and beyond the digits any text can carry, so that
// a saturated exponent still decides the number exactly: zero, or too large.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

bool isBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }
bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

// The number as read: significant digits (no leading zeros) times 10^exponent.
struct ScientificDigits {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0; // exact: every digit after the point counts
};

[[noreturn]] void notANumber() { throw RuntimeError(ErrorNumber::TypeMismatch); }

std::int64_t readExponent(TextView text, std::size_t& pos)
{
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        negative = text[pos++] == u'-';
    if (pos >= text.size() || !isDigit(text[pos]))
        notANumber();
    std::int64_t value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        // Saturates instead of overflowing, so an exponent of any length still reads.
        value = std::min(kExponentLimit, value * 10 + (text[pos++] - u'0'));
    }
    return negative ? -value : value;
}

ScientificDigits readNumber(TextView text)
{
    ScientificDigits number;
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        number.negative = text[pos++] == u'-';
    bool anyDigit = false;
    bool afterPoint = false;
    for (; pos < text.size(); ++pos) {
        const char16_t unit = text[pos];
        if (isDigit(unit)) {
            anyDigit = true;
            // Leading zeros are not kept, but after the point each one still lowers the exponent:
            // "0.05" gives digits "5" and exponent -2.
            if (!number.digits.empty() || unit != u'0')
                number.digits += static_cast<char>(unit);
            if (afterPoint)
                --number.exponent;
        } else if (unit == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        notANumber();
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        number.exponent += readExponent(text, pos);
    }
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos != text.size())
        notANumber();
    return number;
}

// The first digits.size() - drop digits as a number, rounded half to even by
// what is dropped (every digit beyond the end counts as a zero).
Int128 roundedPrefix(const std::string& digits, std::size_t drop)
{
    const std::size_t keep = digits.size() > drop ? digits.size() - drop : 0;
    Int128 value = 0;
    for (std::size_t i = 0; i < keep; ++i)
        value = value * 10 + (digits[i] - '0');
    if (drop > digits.size())
        return value; // less than a tenth of the last place kept
    if (keep == digits.size())
        return value;
    const char first = digits[keep];
    const bool restNonZero = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    // Example: digits "125" with drop 1 keep 12; the dropped 5 is a tie and 12 is even, so the
    // result is 12, while "135" gives 14.
    if (first > '5' || (first == '5' && (restNonZero || value % 2 != 0)))
        ++value;
    return value;
}

Decimal decimalFrom(ScientificDigits number)
{
    std::string& digits = number.digits;
    // Only zeros were read, so the result is the default decimal, whatever the sign or exponent.
    if (digits.empty())
        return {};
    // Trailing zeros move into the exponent; the digits start with a non-zero, so the loop ends
    // before the string empties.
    while (digits.back() == '0') {
        digits.pop_back();
        ++number.exponent;
    }
    // A positive exponent is written out as zeros, and more than 29 digits in all cannot fit a
    // mantissa; the first test keeps a huge saturated exponent out of the sum.
    if (number.exponent > 0) {
        if (number.exponent > static_cast<std::int64_t>(kMaxMantissaDigits)
            || digits.size() + static_cast<std::size_t>(number.exponent) > kMaxMantissaDigits)
            throw RuntimeError(ErrorNumber::Overflow);
        digits.append(static_cast<std::size_t>(number.exponent), '0');
        number.exponent = 0;
    }
    // The exponent is now zero or negative, so scale counts the places after the point.
    const std::int64_t scale = -number.exponent;
    // Places beyond 28 must go; e.g. 30 places drops at least 2 digits.
    std::size_t drop
        = static_cast<std::size_t>(std::max<std::int64_t>(0, scale - kMaxDecimalScale));
    // Also drop enough digits to leave at most 29, the number of digits in 2^96 - 1.
    if (digits.size() > drop + kMaxMantissaDigits)
        drop = digits.size() - kMaxMantissaDigits;
    // A 29-digit prefix can still exceed 2^96 - 1 (about 7.9e28), so each pass drops one more
    // digit until the prefix fits; once no place after the point is left to drop, the whole part
    // is too large.
    for (; drop <= static_cast<std::size_t>(scale); ++drop) {
        const Int128 mantissa = roundedPrefix(digits, drop);
        if (mantissa <= kMaxDecimalMantissa) {
            const Decimal result { number.negative ? -mantissa : mantissa,
                static_cast<std::uint8_t>(scale - static_cast<std::int64_t>(drop)) };
            return normalized(result);
        }
    }
    throw RuntimeError(ErrorNumber::Overflow);
}

} // namespace

Decimal parseDecimal(TextView text) { return decimalFrom(readNumber(text)); }

Text formatScaled(Int128 mantissa, int scale)
{
    const bool negative = mantissa < 0;
    std::string digits;
    for (Int128 rest = negative ? -mantissa : mantissa; rest != 0; rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    // Pads so at least one digit stands before the point: mantissa 25 at scale 3 becomes "0025",
    // written "0.025"; zero, which the loop leaves empty, becomes "0".
    if (digits.size() <= static_cast<std::size_t>(scale))
        digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    // Trailing zeros of the fraction are removed, so 250 at scale 2 is written "2.5".
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty())
        out += "." + fraction;
    return fromAscii(out);
}

} // namespace tarnwick::rt::detail
