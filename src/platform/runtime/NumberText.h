#pragma once

#include "platform/runtime/DecimalMath.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Variant.h"

// Numbers to and from text. Internal to the runtime.
namespace tarnwick::rt::detail {

// Reads a number: blanks (spaces, tabs) around it, an optional sign, digits with at most
// one '.', an optional exponent ("1e3", "2.5E-1"). No thousands separators, no currency
// signs, no hexadecimal: the texts the program meets are plain, and a forgiving reader
// would turn a typing slip into a wrong number. Not a number: RuntimeError 13. More than
// a decimal holds: RuntimeError 6; digits beyond 28 places are rounded half to even.
Decimal parseDecimal(TextView text);

// Plain decimal with '.' and no trailing zeros after it: "5", "2.5", "-0.25".
Text formatScaled(Int128 mantissa, int scale);

} // namespace tarnwick::rt::detail
