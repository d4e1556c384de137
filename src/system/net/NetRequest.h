#pragma once

namespace tarnwick::system {

enum class NetAction { StopAudio, StartAudio, InvalidServiceName, ShowUsage };

// Reads `net stop|start <service>`; the verb and the service name match without regard to case,
// as they do on Windows.
NetAction parseNetRequest(int argc, const char* const* argv);

} // namespace tarnwick::system
