#include "system/common/GlibHandles.h"
#include "system/devmgmt/SoundDeviceView.h"

#include <cstdio>

using namespace tarnwick::system;

int main()
{
    const std::vector<std::string> commandLine = findSoundDeviceView();
    if (commandLine.empty()) {
        std::fputs("No view of the sound devices is installed. Install pavucontrol, or the sound "
                   "settings of GNOME or KDE Plasma.\n",
            stderr);
        return 2;
    }
    std::vector<char*> argv;
    for (const std::string& argument : commandLine)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The view lives on after this program ends, like any window the desktop opens.
    GError* rawError = nullptr;
    const gboolean spawned = g_spawn_async(
        nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, &rawError);
    ErrorPtr error(rawError);
    if (!spawned) {
        std::fprintf(stderr, "%s could not be started: %s\n", argv[0], error->message);
        return 2;
    }
    return 0;
}
