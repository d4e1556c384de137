#pragma once

#include "platform/runtime/Int128.h"
#include "platform/runtime/Text.h"

#include <cstdint>
#include <variant>

namespace tarnwick::rt {

/// A fixed-point number: a signed 64-bit count of ten-thousandths.
struct Currency {
    std::int64_t tenThousandths = 0;
    static constexpr std::int64_t kScale = 10000;
    static Currency fromWhole(std::int64_t whole); // RuntimeError 6 when out of range
    friend bool operator==(Currency, Currency) = default;
};

/// A scaled decimal: mantissa / 10^scale, mantissa within 96 bits, scale 0 to 28.
struct Decimal {
    Int128 mantissa = 0;
    std::uint8_t scale = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

/// The runtime's variant value. Empty reads as 0 or "".
class Variant {
public:
    enum class Kind { Empty, Text, Integer, Long, Currency, Decimal };

    Variant() = default;
    Variant(Text text)
        : m_value(std::move(text))
    {
    }
    Variant(const char16_t* text)
        : m_value(Text(text))
    {
    }
    Variant(std::int16_t integer)
        : m_value(integer)
    {
    }
    Variant(std::int32_t longInteger)
        : m_value(longInteger)
    {
    }
    Variant(Currency currency)
        : m_value(currency)
    {
    }
    Variant(Decimal decimal)
        : m_value(decimal)
    {
    }
    static Variant fromDouble(double number); // a decimal as near as the double allows

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }

    // Holding exactly this kind; the accessor of another kind throws RuntimeError 13.
    const Text& asText() const;
    std::int16_t asInteger() const;
    std::int32_t asLong() const;
    Currency asCurrency() const;
    Decimal asDecimal() const;

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, Text, std::int16_t, std::int32_t, Currency, Decimal> m_value;
};

// Conversions. Fractions round to the nearest whole number, a half to the even neighbour.
// A text is read as a number (blanks around it allowed). Out of range: RuntimeError 6;
// a text that is no number: RuntimeError 13.
Text toText(const Variant& value); // numbers in plain decimal, "." for the point
std::int16_t toInteger(const Variant& value);
std::int32_t toLong(const Variant& value);
std::int64_t toInt64(const Variant& value);
Currency toCurrency(const Variant& value);
Decimal toDecimal(const Variant& value);

// Formats a whole number with a picture of '#' and '0' digits ("##00", "##0000"):
// at least as many digits as the picture has zeros, more when the number needs them.
Text formatPicture(std::int64_t number, TextView picture);

} // namespace tarnwick::rt
