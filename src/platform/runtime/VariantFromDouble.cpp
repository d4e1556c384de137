#include "platform/runtime/Variant.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"

#include <charconv>
#include <cmath>

// Apart from the rest of Variant: the shortest text of a double needs the C++ library's
// tables for every floating-point kind, about 170 KB in a statically linked program, and
// only callers of this function should pay for them.
namespace tarnwick::rt {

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

} // namespace tarnwick::rt
