#include "system/net/AudioServiceCommand.h"

#include "system/net/AudioServer.h"

#include <cstdio>

namespace tarnwick::system {

namespace {

constexpr int kFailed = 2;

int fail(const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "%s\n%s\n\n", first.c_str(), second.c_str());
    return kFailed;
}

} // namespace

int runAudioServiceCommand(UnitJob job)
{
    const BusConnection bus(BusKind::Session);
    if (!bus.isOpen())
        return fail("The audio service cannot be controlled.",
            "No session bus answers: " + bus.openFailure());
    UserServiceManager manager(bus);
    if (!manager.isRunning())
        return fail("The audio service cannot be controlled.",
            "No systemd user manager answers on the session bus.");

    const auto server
        = findAudioServer([&manager](std::string_view unit) { return manager.isInstalled(unit); });
    if (!server)
        return fail("The specified service does not exist as an installed service.",
            "Neither PipeWire nor PulseAudio is installed as a user service.");

    const bool stop = job == UnitJob::Stop;
    const std::string service = "The " + server->name + " sound service";
    std::printf("%s is %s.\n", service.c_str(), stop ? "stopping" : "starting");
    std::fflush(stdout);
    for (const std::string& unit : stop ? server->stopOrder : server->startOrder) {
        const std::string failure = manager.run(job, unit);
        if (!failure.empty())
            return fail(service + " could not be " + (stop ? "stopped." : "started."), failure);
    }
    std::printf("%s was %s successfully.\n\n", service.c_str(), stop ? "stopped" : "started");
    return 0;
}

} // namespace tarnwick::system
