/*
 * Converts any Variant to text or a number by first reading it as a Decimal: Empty is 0, texts are
 * parsed, whole kinds take scale 0 and Currency takes scale 4. The whole-number conversions and
 * toCurrency then rescale that decimal to scale 0 or 4. They check the result against the target
 * type's limits before narrowing it.
 */
#include "platform/runtime/DecimalMath.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Variant.h"

#include <limits>

namespace tarnwick::rt {

namespace {

using detail::Int128;

// Every kind of variant as a decimal number; texts are read, Empty is 0.
Decimal asNumber(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Empty:
        return {};
    case Variant::Kind::Text:
        return detail::parseDecimal(value.asText());
    case Variant::Kind::Integer:
        return { value.asInteger(), 0 };
    case Variant::Kind::Long:
        return { value.asLong(), 0 };
    case Variant::Kind::Currency:
        // Ten-thousandths are a mantissa at scale 4: 12345 ten-thousandths read as 1.2345.
        return { value.asCurrency().tenThousandths, 4 };
    case Variant::Kind::Decimal:
        return value.asDecimal();
    }
    // Reached only by a Kind value outside the listed enumerators.
    return {};
}

template <class Whole> Whole wholeNumber(const Variant& value)
{
    const Decimal number = asNumber(value);
    const Int128 whole = detail::rescale(number.mantissa, number.scale, 0);
    // The range check runs on the 128-bit value before the cast, so a number too large is refused
    // rather than truncated.
    return static_cast<Whole>(detail::requireRange(
        whole, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max()));
}

} // namespace

Text toText(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Empty:
        return {};
    case Variant::Kind::Text:
        return value.asText();
    case Variant::Kind::Integer:
        return digits(value.asInteger());
    case Variant::Kind::Long:
        return digits(value.asLong());
    case Variant::Kind::Currency:
        return detail::formatScaled(value.asCurrency().tenThousandths, 4);
    case Variant::Kind::Decimal:
        return detail::formatScaled(value.asDecimal().mantissa, value.asDecimal().scale);
    }
    return {};
}

std::int16_t toInteger(const Variant& value) { return wholeNumber<std::int16_t>(value); }
std::int32_t toLong(const Variant& value) { return wholeNumber<std::int32_t>(value); }
std::int64_t toInt64(const Variant& value) { return wholeNumber<std::int64_t>(value); }

Currency toCurrency(const Variant& value)
{
    const Decimal number = asNumber(value);
    // At scale 4 the mantissa is a count of ten-thousandths: a Long 3 becomes 30000.
    const Int128 tenThousandths = detail::rescale(number.mantissa, number.scale, 4);
    return Currency { static_cast<std::int64_t>(detail::requireRange(tenThousandths,
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max())) };
}

Decimal toDecimal(const Variant& value)
{
    // A held Decimal comes back unchanged, without passing through normalized.
    if (value.kind() == Variant::Kind::Decimal)
        return value.asDecimal();
    return detail::normalized(asNumber(value));
}

} // namespace tarnwick::rt
