/*
 * Maps the command line to one action. Exactly two arguments are needed, and the verb is checked
 * before the service name, so "net pause audiosrv" shows usage while "net stop spooler" reports an
 * invalid service name.
 */
#include "system/net/NetRequest.h"

#include <glib.h>

namespace tarnwick::system {

NetAction parseNetRequest(int argc, const char* const* argv)
{
    if (argc != 3)
        return NetAction::ShowUsage;
    const bool stop = g_ascii_strcasecmp(argv[1], "stop") == 0;
    const bool start = g_ascii_strcasecmp(argv[1], "start") == 0;
    if (!stop && !start)
        return NetAction::ShowUsage;
    if (g_ascii_strcasecmp(argv[2], "audiosrv") != 0)
        return NetAction::InvalidServiceName;
    return stop ? NetAction::StopAudio : NetAction::StartAudio;
}

} // namespace tarnwick::system
