/*
 * Acts as the net command for one service. Stop and start hand off to the audio service command
 * and return its status. An unknown service name exits with 2, and any other input prints the
 * syntax and exits with 1.
 */
#include "system/net/AudioServiceCommand.h"
#include "system/net/NetRequest.h"

#include <cstdio>

using namespace tarnwick::system;

int main(int argc, char** argv)
{
    switch (parseNetRequest(argc, argv)) {
    case NetAction::StopAudio:
        return runAudioServiceCommand(UnitJob::Stop);
    case NetAction::StartAudio:
        return runAudioServiceCommand(UnitJob::Start);
    case NetAction::InvalidServiceName:
        std::fputs("The service name is invalid.\n\n", stderr);
        return 2;
    case NetAction::ShowUsage:
        break;
    }
    std::fputs("The syntax of this command is:\n\nNET [ START | STOP ] audiosrv\n\n", stderr);
    return 1;
}
