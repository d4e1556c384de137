#pragma once

#include "platform/Platform.h"

#include <cstdint>

namespace tarnwick {

/// Runs the reboot the options dialog chose: nothing for "do not reboot", otherwise an
/// immediate restart, forced when unsaved data may be lost.
void RunRebootCommand(const Platform& platform, std::int16_t action);

} // namespace tarnwick
