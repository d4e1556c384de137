#include "system/devmgmt/SoundDeviceView.h"

#include <glib.h>

namespace tarnwick::system {

namespace {

struct Candidate {
    const char* program;
    const char* argument;
};

// The dedicated mixer shows every device on any desktop; then GNOME's and KDE's own panels.
constexpr Candidate kCandidates[] = {
    { "pavucontrol", nullptr },
    { "gnome-control-center", "sound" },
    { "kcmshell6", "kcm_pulseaudio" },
    { "kcmshell5", "kcm_pulseaudio" },
    { "systemsettings", "kcm_pulseaudio" },
};

} // namespace

std::vector<std::string> findSoundDeviceView()
{
    for (const Candidate& candidate : kCandidates) {
        char* path = g_find_program_in_path(candidate.program);
        if (!path)
            continue;
        std::vector<std::string> commandLine { path };
        g_free(path);
        if (candidate.argument)
            commandLine.emplace_back(candidate.argument);
        return commandLine;
    }
    return {};
}

} // namespace tarnwick::system
