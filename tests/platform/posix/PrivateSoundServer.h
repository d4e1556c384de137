#pragma once

#include "support/TempFolder.h"

#include <string>
#include <sys/types.h>

namespace tarnwick::testing {

/// A PulseAudio server of the test's own: its runtime folder, home and configuration in a
/// temporary folder, a null sink for a sound card, and no D-Bus. It can be frozen as a hung
/// server is, and restarted as the sound service is. Clients find it through PULSE_SERVER.
class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    /// The address for PULSE_SERVER.
    std::string address() const { return "unix:" + m_socket; }

    void freeze();
    void thaw();
    void restart();

private:
    void start();
    void stop();

    TempFolder m_folder;
    std::string m_socket;
    pid_t m_server = 0;
};

} // namespace tarnwick::testing
