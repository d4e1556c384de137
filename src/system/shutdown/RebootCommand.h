#pragma once

#include "system/shutdown/ShutdownRequest.h"

namespace tarnwick::system {

// Asks for the reboot the action names; answers 0 once someone on the bus took the request, 2
// when nobody did or it was refused.
int runRebootCommand(ShutdownAction action);

} // namespace tarnwick::system
