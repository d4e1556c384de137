/*
 * Opens the first sound device view found on the path as a separate process. The outcome goes both
 * to stderr and to a desktop notification. The exit status is 0 when the view is started, and 2
 * when none is installed or it cannot be started.
 */
#include "system/common/DesktopNotifier.h"
#include "system/common/GlibHandles.h"
#include "system/devmgmt/SoundDeviceView.h"

#include <cstdio>

using namespace tarnwick::system;

namespace {

int fail(const std::string& summary, const std::string& detail)
{
    std::fprintf(stderr, "%s %s\n", summary.c_str(), detail.c_str());
    DesktopNotifier().show(Outcome::Failed, summary, detail);
    return 2;
}

} // namespace

int main()
{
    const std::vector<std::string> commandLine = findSoundDeviceView();
    if (commandLine.empty())
        return fail("No view of the sound devices is installed.",
            "Install pavucontrol, or the sound settings of GNOME or KDE Plasma.");
    // g_spawn_async needs a null-ended array of char pointers. These point into commandLine, which
    // outlives the call.
    std::vector<char*> argv;
    for (const std::string& argument : commandLine)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The view lives on after this program ends, like any window the desktop opens.
    GError* rawError = nullptr;
    const gboolean spawned = g_spawn_async(
        nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &rawError);
    ErrorPtr error(rawError);
    // error is read only when spawning failed, the one case in which GLib sets it.
    if (!spawned)
        return fail("The sound devices cannot be shown.",
            commandLine.front() + " could not be started: " + error->message);
    DesktopNotifier().show(
        Outcome::Succeeded, "The sound devices are being shown.", commandLine.front());
    return 0;
}
