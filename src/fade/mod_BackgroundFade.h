#pragma once

#include "platform/Platform.h"
#include "platform/forms/Form.h"

#include <cstdint>

namespace tarnwick {

/// Paints the form's inner area as 64 horizontal bands stepping from `startColour` at the
/// top towards `endColour` (0x00BBGGRR). Leaves the form measuring in pixels.
void BackgroundFade(const Platform& platform, forms::Form& form, const std::int32_t& startColour,
    const std::int32_t& endColour);

} // namespace tarnwick
