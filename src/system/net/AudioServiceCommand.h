#pragma once

#include "system/net/UserServiceManager.h"

namespace tarnwick::system {

// Stops or starts the sound server as `net stop|start audiosrv` does the audio service: says
// what it is doing, and answers 0 on success and 2 on any failure.
int runAudioServiceCommand(UnitJob job);

} // namespace tarnwick::system
