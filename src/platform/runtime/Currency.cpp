/*
 * Builds a currency value from a whole number and rejects any whole that would overflow once
 * scaled.
 */
#include "platform/runtime/DecimalMath.h"
#include "platform/runtime/Variant.h"

#include <limits>

namespace tarnwick::rt {

Currency Currency::fromWhole(std::int64_t whole)
{
    // The largest whole whose scaled value still fits in 64 bits.
    constexpr std::int64_t kLargestWhole = std::numeric_limits<std::int64_t>::max() / kScale;
    detail::requireRange(whole, -kLargestWhole, kLargestWhole);
    return Currency { whole * kScale };
}

} // namespace tarnwick::rt
