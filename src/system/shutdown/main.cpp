/*
 * Runs the reboot the parsed command line asks for and returns its status. Otherwise it prints the
 * usage text to standard error and exits with 1, which differs from the reboot's own 0 and 2.
 */
#include "system/shutdown/RebootCommand.h"
#include "system/shutdown/ShutdownRequest.h"

#include <cstdio>

using namespace tarnwick::system;

int main(int argc, char** argv)
{
    const ShutdownAction action = parseShutdownRequest(argc, argv);
    if (action != ShutdownAction::ShowUsage)
        return runRebootCommand(action);
    std::fputs("Usage: shutdown /r /t 0 [/f]\n"
               "\n"
               "    /r      Restart the computer; the desktop session lets applications ask to\n"
               "            save their work first.\n"
               "    /t 0    Restart without delay, the only delay offered.\n"
               "    /f      Restart without asking the desktop session: unsaved work in open\n"
               "            applications is lost.\n"
               "\n"
               "Options may start with / or -.\n",
        stderr);
    return 1;
}
