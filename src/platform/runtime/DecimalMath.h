#pragma once

#include "platform/runtime/Variant.h"

#include <cstdint>

// Fixed-point arithmetic shared by the variant conversions. Internal to the runtime.
namespace tarnwick::rt::detail {

using rt::Int128;

// The largest magnitude a decimal's mantissa may have: 2^96 - 1.
inline constexpr Int128 kMaxDecimalMantissa = (Int128(1) << 96) - 1;
inline constexpr int kMaxDecimalScale = 28;

Int128 powerOfTen(int exponent); // exponent 0 to 38

// `value` / `divisor`, rounded to the nearest whole number, a half to the even one.
Int128 divideRoundingHalfEven(Int128 value, Int128 divisor);

// The number moved to `scale` decimal places: exact when the scale grows, rounded
// half to even when it shrinks. The caller keeps the result within 128 bits.
Int128 rescale(Int128 mantissa, int fromScale, int toScale);

// The same decimal without trailing zeros after the point: 2.50 becomes 2.5.
Decimal normalized(Decimal value);

// RuntimeError 6 unless `value` lies within [low, high].
Int128 requireRange(Int128 value, Int128 low, Int128 high);

} // namespace tarnwick::rt::detail
