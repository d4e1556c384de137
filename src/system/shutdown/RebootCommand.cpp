#include "system/shutdown/RebootCommand.h"

#include "system/common/BusConnection.h"
#include "system/common/DesktopNotifier.h"

#include <cstdio>
#include <string>

namespace tarnwick::system {

namespace {

constexpr int kFailed = 2;

struct Report {
    int status = 0;
    std::string summary;
    std::string why;
};

// The desktop's own end-of-session dialogs, most common first: they let applications ask to save
// their work, and the user can still cancel.
const MethodCall kSessionDialogs[] = {
    { "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
        "Reboot" },
    { "org.kde.LogoutPrompt", "/LogoutPrompt", "org.kde.LogoutPrompt", "promptReboot" },
};

Report failed(const std::string& why)
{
    return { kFailed, "The computer could not be restarted.", why };
}

// Interactive, so the login manager honours applications' inhibitors and may ask for
// authorisation; it never reboots without shutting the system down cleanly.
Report askLoginManager(const Deadline& deadline)
{
    const BusConnection system(BusKind::System, deadline);
    if (!system.isOpen())
        return failed("no system bus answers: " + system.openFailure());
    BusReply reply = system.call({ "org.freedesktop.login1", "/org/freedesktop/login1",
        "org.freedesktop.login1.Manager", "Reboot", g_variant_new("(b)", TRUE) });
    if (reply.unanswered)
        return failed("the login manager did not answer");
    if (!reply.succeeded())
        return failed(reply.message);
    return { 0, "The computer is restarting.", {} };
}

// A session manager that does not answer is passed over like an absent one, in time for the
// login manager to be asked within the run's bound: the share of the run it may take.
Report askSession(const Deadline& deadline, bool& answered)
{
    const BusConnection session(BusKind::Session, deadline.within(deadline.remaining() * 2 / 5));
    for (const MethodCall& dialog : kSessionDialogs) {
        if (!session.isOpen())
            break;
        BusReply reply = session.call(dialog);
        if (reply.succeeded() || (!reply.meansAbsent() && !reply.unanswered)) {
            answered = true;
            if (reply.succeeded())
                return { 0, "The desktop was asked to restart the computer.", {} };
            return failed(reply.message);
        }
    }
    return {};
}

Report reboot(ShutdownAction action, const Deadline& deadline)
{
    if (action == ShutdownAction::RebootThroughSession) {
        bool answered = false;
        Report report = askSession(deadline, answered);
        if (answered)
            return report;
    }
    return askLoginManager(deadline);
}

} // namespace

int runRebootCommand(ShutdownAction action)
{
    const Report report = reboot(action, Deadline::forThisRun());
    if (report.status != 0)
        std::fprintf(stderr, "The computer could not be restarted: %s\n", report.why.c_str());
    DesktopNotifier().show(
        report.status == 0 ? Outcome::Succeeded : Outcome::Failed, report.summary, report.why);
    return report.status;
}

} // namespace tarnwick::system
