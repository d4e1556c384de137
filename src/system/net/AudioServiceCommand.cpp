/*
 * Carries out one stop or start of the sound server. It finds the bus where the user's service
 * manager answers, picks the server from its units' states, and runs the jobs in that server's
 * order. For a start, it then checks that the server stays up. Each outcome becomes a Report,
 * printed to stdout or stderr and shown as a desktop notification, and Unanswered from any step
 * becomes a failure with status 2.
 */
#include "system/net/AudioServiceCommand.h"

#include "system/common/DesktopNotifier.h"
#include "system/common/Unanswered.h"
#include "system/net/AudioServer.h"
#include "system/net/ManagerBus.h"
#include "system/net/ServerCheck.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string_view>

namespace tarnwick::system {

namespace {

constexpr int kFailed = 2;

struct Report {
    // 0 on success, when detail stays empty; kFailed otherwise.
    int status = 0;
    std::string summary;
    std::string detail;
};

Report failure(std::string summary, std::string detail)
{
    return { kFailed, std::move(summary), std::move(detail) };
}

// Asks the manager once per unit, however often the choice of server looks at it.
UnitStateOf cachedStates(const UserServiceManager& manager)
{
    // The map is shared, so every copy of the returned function sees one cache. std::less<> lets a
    // string_view be looked up without building a string. The lambda holds manager by reference,
    // so it must not outlive it.
    auto known = std::make_shared<std::map<std::string, UnitState, std::less<>>>();
    return [&manager, known](std::string_view unit) {
        auto found = known->find(unit);
        if (found == known->end())
            found = known->emplace(std::string(unit), manager.state(std::string(unit))).first;
        return found->second;
    };
}

std::string runJobs(UserServiceManager& manager, UnitJob job, const AudioServer& server)
{
    const bool stop = job == UnitJob::Stop;
    const std::vector<std::string>& units = stop ? server.stopOrder : server.startOrder;
    if (!stop) {
        // After a crash loop the manager refuses to start the units for a while.
        for (const std::string& unit : units)
            manager.resetFailed(unit);
    }
    for (const std::string& unit : units) {
        std::string failure = manager.run(job, unit);
        if (!failure.empty()) {
            // The unit's last result is added when it says more than the job did, e.g. "x.service:
            // the job ended with "failed" (exit-code)".
            const UnitState state = manager.state(unit);
            return state.result.empty() || state.result == "success"
                ? failure
                : failure + " (" + state.result + ")";
        }
    }
    // A stop is done when its jobs are. A start must also pass ServerCheck, since a start job can
    // end before a crashing server fails.
    return stop ? std::string() : ServerCheck(manager, server).confirmRunning();
}

Report control(UnitJob job, const Deadline& deadline)
{
    std::string why;
    ManagerBus found = ManagerBus::find(deadline, why);
    if (!found.bus)
        return failure("The audio service cannot be controlled.", why);
    UserServiceManager manager(*found.bus, found.owner);
    const auto server = findAudioServer(cachedStates(manager));
    if (!server)
        return failure("The specified service does not exist as an installed service.",
            "Neither PipeWire nor PulseAudio is installed as a user service.");

    const bool stop = job == UnitJob::Stop;
    const std::string service = "The " + server->name + " sound service";
    // Flushed before the jobs, so the line shows while they wait on the bus.
    std::printf("%s is %s.\n", service.c_str(), stop ? "stopping" : "starting");
    std::fflush(stdout);
    try {
        const std::string failed = runJobs(manager, job, *server);
        if (!failed.empty())
            return failure(service + " could not be " + (stop ? "stopped." : "started."), failed);
    } catch (const Unanswered& silence) {
        return failure(
            service + " could not be " + (stop ? "stopped." : "started."), silence.what());
    }
    return { 0, service + " was " + (stop ? "stopped" : "started") + " successfully.", {} };
}

} // namespace

int runAudioServiceCommand(UnitJob job)
{
    // The same deadline is handed to the bus lookup, and through it to every call and wait of the
    // run.
    const Deadline deadline = Deadline::forThisRun();
    Report report;
    try {
        report = control(job, deadline);
    } catch (const Unanswered& silence) {
        report = failure("The audio service cannot be controlled.", silence.what());
    }
    if (report.status == 0)
        std::printf("%s\n\n", report.summary.c_str());
    else
        std::fprintf(stderr, "%s\n%s\n\n", report.summary.c_str(), report.detail.c_str());
    std::fflush(stdout);
    DesktopNotifier().show(
        report.status == 0 ? Outcome::Succeeded : Outcome::Failed, report.summary, report.detail);
    return report.status;
}

} // namespace tarnwick::system
