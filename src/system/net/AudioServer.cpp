#include "system/net/AudioServer.h"

#include <initializer_list>

namespace tarnwick::system {

namespace {

struct Candidate {
    AudioServer server;
    // The units that make it the sound server, rather than a part of the desktop.
    std::vector<std::string> soundUnits;
};

std::vector<std::string> installedOf(
    std::initializer_list<std::string_view> units, const UnitStateOf& stateOf)
{
    std::vector<std::string> found;
    for (std::string_view unit : units) {
        if (stateOf(unit).isInstalled())
            found.emplace_back(unit);
    }
    return found;
}

// Sockets go first, or socket activation would bring the server straight back; then the
// clients of the server, then the server itself.
AudioServer pipeWire(const UnitStateOf& stateOf, bool servesPulseClients)
{
    // The two session managers exclude each other; wireplumber is the current one.
    std::string_view sessionManager = "wireplumber.service";
    if (!stateOf(sessionManager).isInstalled()
        && stateOf("pipewire-media-session.service").isInstalled())
        sessionManager = "pipewire-media-session.service";

    AudioServer server { "PipeWire", {}, {}, servesPulseClients ? "pulse/native" : "pipewire-0" };
    server.stopOrder
        = installedOf({ "pipewire.socket", "pipewire-pulse.socket", "pipewire-pulse.service",
                          sessionManager, "pipewire.service" },
            stateOf);
    server.startOrder
        = installedOf({ "pipewire.socket", "pipewire-pulse.socket", "pipewire.service",
                          sessionManager, "pipewire-pulse.service" },
            stateOf);
    return server;
}

AudioServer pulseAudio(const UnitStateOf& stateOf)
{
    AudioServer server { "PulseAudio", {}, {}, "pulse/native" };
    server.stopOrder = installedOf({ "pulseaudio.socket", "pulseaudio.service" }, stateOf);
    server.startOrder = server.stopOrder;
    return server;
}

// PipeWire may run beside PulseAudio only for video and screen sharing; then it is no sound
// server. It is one when it serves PulseAudio's clients, or when PulseAudio is absent.
std::vector<Candidate> candidates(const UnitStateOf& stateOf)
{
    std::vector<Candidate> found;
    const bool pipeWirePulse = stateOf("pipewire-pulse.service").isInstalled();
    const bool pulse = stateOf("pulseaudio.service").isInstalled();
    if (pipeWirePulse)
        found.push_back(
            { pipeWire(stateOf, true), { "pipewire-pulse.socket", "pipewire-pulse.service" } });
    if (pulse)
        found.push_back({ pulseAudio(stateOf), { "pulseaudio.socket", "pulseaudio.service" } });
    if (!pipeWirePulse && !pulse && stateOf("pipewire.service").isInstalled())
        found.push_back({ pipeWire(stateOf, false), { "pipewire.socket", "pipewire.service" } });
    return found;
}

template <typename Test>
const Candidate* firstWhere(
    const std::vector<Candidate>& found, const UnitStateOf& stateOf, Test test)
{
    for (const Candidate& candidate : found) {
        for (const std::string& unit : candidate.soundUnits) {
            if (test(stateOf(unit)))
                return &candidate;
        }
    }
    return nullptr;
}

} // namespace

std::optional<AudioServer> findAudioServer(const UnitStateOf& stateOf)
{
    const std::vector<Candidate> found = candidates(stateOf);
    if (found.empty())
        return std::nullopt;
    const Candidate* chosen
        = firstWhere(found, stateOf, [](const UnitState& state) { return state.isActive(); });
    if (!chosen)
        chosen
            = firstWhere(found, stateOf, [](const UnitState& state) { return state.isEnabled(); });
    return (chosen ? chosen : &found.front())->server;
}

} // namespace tarnwick::system
