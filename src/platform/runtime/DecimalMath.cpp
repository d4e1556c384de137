/*
 * Integer helpers for fixed-point decimals: powers of ten, rounding division, rescaling,
 * trailing-zero removal and range checks that throw Overflow.
 */
#include "platform/runtime/DecimalMath.h"

#include "platform/runtime/RuntimeError.h"

namespace tarnwick::rt::detail {

Int128 powerOfTen(int exponent)
{
    Int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

Int128 divideRoundingHalfEven(Int128 value, Int128 divisor)
{
    Int128 quotient = value / divisor;
    const Int128 remainder = value % divisor; // carries the sign of value
    const Int128 twiceRest = (remainder < 0 ? -remainder : remainder) * 2;
    const int away = value < 0 ? -1 : 1;
    // Rounds away from zero when the dropped part is over half, or is exactly half and the
    // quotient is odd: 25/10 gives 2, 35/10 gives 4, -35/10 gives -4.
    if (twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0))
        quotient += away;
    return quotient;
}

Int128 rescale(Int128 mantissa, int fromScale, int toScale)
{
    if (toScale >= fromScale)
        return mantissa * powerOfTen(toScale - fromScale);
    return divideRoundingHalfEven(mantissa, powerOfTen(fromScale - toScale));
}

Decimal normalized(Decimal value)
{
    // Stops at scale 0, so 100 at scale 0 stays 100.
    while (value.scale > 0 && value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        --value.scale;
    }
    return value;
}

Int128 requireRange(Int128 value, Int128 low, Int128 high)
{
    if (value < low || value > high)
        throw RuntimeError(ErrorNumber::Overflow);
    return value;
}

} // namespace tarnwick::rt::detail
