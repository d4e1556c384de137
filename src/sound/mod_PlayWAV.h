#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// Whether the sound starts again when it ends. Any value but Once loops.
enum class WavLoop : std::int16_t { Once = 0, Repeat = -1 };
/// Whether a refused name or a trapped failure is reported in a box. Any value but Silent shows.
enum class WavErrors : std::int16_t { Silent = 0, Shown = -1 };

/// Hands a wave file (a name ending in .wav or .dat, any case, or an empty name) to the
/// sound player for asynchronous play. Answers -1 when the name was handed on, 0 when it was
/// refused or a run-time failure was trapped.
std::int16_t PlayWAV(
    const Platform& platform, std::u16string soundFile, WavLoop loop, WavErrors showErrors);

} // namespace tarnwick
