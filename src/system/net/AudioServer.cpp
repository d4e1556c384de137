#include "system/net/AudioServer.h"

#include <initializer_list>

namespace tarnwick::system {

namespace {

std::vector<std::string> installedOf(
    std::initializer_list<std::string_view> units, const UnitInstalled& isInstalled)
{
    std::vector<std::string> found;
    for (std::string_view unit : units) {
        if (isInstalled(unit))
            found.emplace_back(unit);
    }
    return found;
}

// Sockets go first, or socket activation would bring the server straight back; then the
// clients of the server, then the server itself.
AudioServer pipeWire(const UnitInstalled& isInstalled)
{
    // The two session managers exclude each other; wireplumber is the current one.
    std::string_view sessionManager = "wireplumber.service";
    if (!isInstalled(sessionManager) && isInstalled("pipewire-media-session.service"))
        sessionManager = "pipewire-media-session.service";

    AudioServer server { "PipeWire", {}, {} };
    server.stopOrder
        = installedOf({ "pipewire.socket", "pipewire-pulse.socket", "pipewire-pulse.service",
                          sessionManager, "pipewire.service" },
            isInstalled);
    server.startOrder
        = installedOf({ "pipewire.socket", "pipewire-pulse.socket", "pipewire.service",
                          sessionManager, "pipewire-pulse.service" },
            isInstalled);
    return server;
}

AudioServer pulseAudio(const UnitInstalled& isInstalled)
{
    AudioServer server { "PulseAudio", {}, {} };
    server.stopOrder = installedOf({ "pulseaudio.socket", "pulseaudio.service" }, isInstalled);
    server.startOrder = server.stopOrder;
    return server;
}

} // namespace

std::optional<AudioServer> findAudioServer(const UnitInstalled& isInstalled)
{
    // PipeWire may run beside PulseAudio only for video and screen sharing; then PulseAudio is
    // the sound server, and PipeWire is only the sound server when it also serves PulseAudio's
    // clients or when PulseAudio is absent.
    if (isInstalled("pipewire-pulse.service"))
        return pipeWire(isInstalled);
    if (isInstalled("pulseaudio.service"))
        return pulseAudio(isInstalled);
    if (isInstalled("pipewire.service"))
        return pipeWire(isInstalled);
    return std::nullopt;
}

} // namespace tarnwick::system
