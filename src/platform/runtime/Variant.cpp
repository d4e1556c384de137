#include "platform/runtime/Variant.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"

#include <charconv>
#include <cmath>

namespace tarnwick::rt {

namespace {

template <class T>
const T& held(
    const std::variant<std::monostate, Text, std::int16_t, std::int32_t, Currency, Decimal>& value)
{
    if (const T* found = std::get_if<T>(&value))
        return *found;
    throw RuntimeError(ErrorNumber::TypeMismatch);
}

} // namespace

Variant Variant::fromDouble(double number)
{
    if (!std::isfinite(number))
        throw RuntimeError(ErrorNumber::Overflow);
    // The shortest text that reads back as the same double is the decimal a person
    // would have written: 0.1 becomes 0.1, not 0.1000000000000000055511151231257827.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    return Variant(detail::parseDecimal(fromAscii(std::string_view(buffer, written.ptr))));
}

Variant::Kind Variant::kind() const
{
    switch (m_value.index()) {
    case 1:
        return Kind::Text;
    case 2:
        return Kind::Integer;
    case 3:
        return Kind::Long;
    case 4:
        return Kind::Currency;
    case 5:
        return Kind::Decimal;
    default:
        return Kind::Empty;
    }
}

const Text& Variant::asText() const { return held<Text>(m_value); }
std::int16_t Variant::asInteger() const { return held<std::int16_t>(m_value); }
std::int32_t Variant::asLong() const { return held<std::int32_t>(m_value); }
Currency Variant::asCurrency() const { return held<Currency>(m_value); }
Decimal Variant::asDecimal() const { return held<Decimal>(m_value); }

} // namespace tarnwick::rt
