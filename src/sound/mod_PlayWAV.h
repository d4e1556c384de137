#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// Hands a wave file (a name ending in .wav or .dat, any case, or an empty name) to the
/// sound player for asynchronous play, looped when `loop` is non-zero. Answers -1 when
/// the name was handed on, 0 when it was refused or a run-time failure was trapped; the
/// boxes for either appear only when `showErrors` is non-zero.
std::int16_t PlayWAV(
    const Platform& platform, std::u16string soundFile, std::int16_t loop, std::int16_t showErrors);

} // namespace tarnwick
