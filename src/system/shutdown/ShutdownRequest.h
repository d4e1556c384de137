#pragma once

namespace tarnwick::system {

enum class ShutdownAction { RebootThroughSession, RebootWithoutSession, ShowUsage };

// Reads the Windows options, each introduced by `/` or `-`, in any order and case. Only a
// reboot without delay is offered: `/r /t 0`, with `/f` to leave the session out.
ShutdownAction parseShutdownRequest(int argc, const char* const* argv);

} // namespace tarnwick::system
