#include "system/shutdown/RebootCommand.h"

#include "system/common/BusConnection.h"

#include <cstdio>
#include <string>

namespace tarnwick::system {

namespace {

constexpr int kFailed = 2;

int fail(const std::string& why)
{
    std::fprintf(stderr, "The computer could not be restarted: %s\n", why.c_str());
    return kFailed;
}

// The desktop's own end-of-session dialogs, most common first: they let applications ask to save
// their work, and the user can still cancel.
const MethodCall kSessionDialogs[] = {
    { "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager",
        "Reboot" },
    { "org.kde.LogoutPrompt", "/LogoutPrompt", "org.kde.LogoutPrompt", "promptReboot" },
};

// Interactive, so the login manager honours applications' inhibitors and may ask for
// authorisation; it never reboots without shutting the system down cleanly.
int askLoginManager()
{
    const BusConnection system(BusKind::System);
    if (!system.isOpen())
        return fail("no system bus answers: " + system.openFailure());
    BusReply reply = system.call({ "org.freedesktop.login1", "/org/freedesktop/login1",
        "org.freedesktop.login1.Manager", "Reboot", g_variant_new("(b)", TRUE) });
    if (!reply.succeeded())
        return fail(reply.message);
    return 0;
}

} // namespace

int runRebootCommand(ShutdownAction action)
{
    if (action == ShutdownAction::RebootThroughSession) {
        const BusConnection session(BusKind::Session);
        for (const MethodCall& dialog : kSessionDialogs) {
            if (!session.isOpen())
                break;
            BusReply reply = session.call(dialog);
            if (reply.succeeded())
                return 0;
            if (!reply.meansAbsent())
                return fail(reply.message);
        }
    }
    return askLoginManager();
}

} // namespace tarnwick::system
