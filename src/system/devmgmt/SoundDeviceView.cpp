#include "system/devmgmt/SoundDeviceView.h"

#include "platform/posix/lookup/ProgramLookup.h"

#include <cstdlib>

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
    // Only PATH's absolute folders, as the program's own launcher: an empty or relative entry
    // would let a file planted in the current folder stand in for the view.
    const char* searchPath = std::getenv("PATH");
    for (const Candidate& candidate : kCandidates) {
        const auto path = posix::ProgramLookup::findOnPath(candidate.program, searchPath);
        if (!path)
            continue;
        std::vector<std::string> commandLine { *path };
        if (candidate.argument)
            commandLine.emplace_back(candidate.argument);
        return commandLine;
    }
    return {};
}

} // namespace tarnwick::system
