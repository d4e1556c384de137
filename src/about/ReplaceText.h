#pragma once

#include "platform/runtime/Text.h"

#include <cstdint>

namespace tarnwick {

/// A copy of `text` with every occurrence of `find` replaced by `replacement`, taken from
/// the left without overlap; a replacement is never searched again. `caseSensitive` 0
/// compares lower-cased copies, any other value compares exactly. An empty `find` leaves
/// the text as it is.
rt::Text ReplaceText(
    rt::Text text, rt::Text find, rt::Text replacement, std::int16_t caseSensitive);

} // namespace tarnwick
