#include "platform/runtime/Variant.h"

#include <algorithm>
#include <string>

namespace tarnwick::rt {

// Each '0' of the picture is a digit that is always shown, each '#' one shown only when
// the number needs it; so a zero under an all-'#' picture shows no digit at all.
Text formatPicture(std::int64_t number, TextView picture)
{
    const auto shownAlways
        = static_cast<std::size_t>(std::count(picture.begin(), picture.end(), u'0'));
    // Unsigned, so that the most negative number keeps its magnitude.
    std::uint64_t magnitude
        = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::string digits = magnitude == 0 ? "" : std::to_string(magnitude);
    if (digits.size() < shownAlways)
        digits.insert(0, shownAlways - digits.size(), '0');
    return fromAscii(number < 0 ? "-" + digits : digits);
}

} // namespace tarnwick::rt
