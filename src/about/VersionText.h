#pragma once

#include "platform/runtime/Text.h"

#include <cstdint>

namespace tarnwick {

/// The About box's version line: major, two-digit minor and four-digit revision (more
/// digits when the numbers need them), followed by the build stamp.
rt::Text VersionText(std::int32_t major, std::int32_t minor, std::int32_t revision);

} // namespace tarnwick
