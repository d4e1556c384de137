#pragma once

#include "platform/Platform.h"
#include "platform/forms/Form.h"

#include <cstdint>

namespace tarnwick {

/// Paints the form's inner area as 64 horizontal bands stepping from `startColour` at the
/// top towards `endColour` (0x00BBGGRR). Leaves the form measuring in pixels.
void BackgroundFade(
    const Platform& platform, forms::Form& form, std::int32_t startColour, std::int32_t endColour);

// The grey both dialogs fade through, light at the top.
inline constexpr std::int32_t kDialogFadeTop = 0xEEEEEE;
inline constexpr std::int32_t kDialogFadeBottom = 0x999999;

} // namespace tarnwick
