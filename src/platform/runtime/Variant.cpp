/*
 * Reads the value a Variant holds. kind() maps the std::variant's alternative index to Kind, so
 * the case numbers must follow the alternative order in Variant.h. Each accessor returns only an
 * exactly matching alternative and throws RuntimeError 13 otherwise, without converting.
 */
#include "platform/runtime/Variant.h"

#include "platform/runtime/RuntimeError.h"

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
