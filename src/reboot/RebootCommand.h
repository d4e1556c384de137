#pragma once

#include "platform/Platform.h"
#include "reboot/RebootAction.h"

namespace tarnwick {

/// Runs the reboot the options dialog chose: nothing for "do not reboot", otherwise an
/// immediate restart, forced when unsaved data may be lost.
void RunRebootCommand(const Platform& platform, RebootAction action);

} // namespace tarnwick
