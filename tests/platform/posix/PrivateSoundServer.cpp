/*
 * Runs a private PulseAudio server as a child process for tests. The constructor writes a startup
 * script into the temporary folder that loads a null sink and a native-protocol socket with
 * anonymous access. start then spawns pulseaudio with an environment confined to that folder and
 * polls until the socket accepts a connection. freeze and thaw stop and resume the process with
 * signals, while restart and the destructor go through stop, which kills the child and waits for
 * it.
 */
#include "platform/posix/PrivateSoundServer.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tarnwick::testing {

namespace {

// Connecting and closing at once is enough, since success means the server is listening. The path
// is cut to fit sun_path, which leaves the last byte zero from the value-initialised address.
bool accepts(const std::string& socketPath)
{
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected
        = ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(client);
    return connected;
}

} // namespace

PrivateSoundServer::PrivateSoundServer()
{
    const std::string root = m_folder.path();
    std::ofstream(root + "/server.pa") << "load-module module-null-sink sink_name=tarnwick_null\n"
                                          "load-module module-native-protocol-unix "
                                          "auth-anonymous=1 socket="
                                       << root << "/native\n";
    m_socket = root + "/native";
    // m_socket must be set before start, which removes the socket file and then polls it.
    start();
}

PrivateSoundServer::~PrivateSoundServer() { stop(); }

void PrivateSoundServer::freeze() { ::kill(m_server, SIGSTOP); }

void PrivateSoundServer::thaw() { ::kill(m_server, SIGCONT); }

void PrivateSoundServer::restart()
{
    stop();
    start();
}

void PrivateSoundServer::start()
{
    const std::string root = m_folder.path();
    std::vector<std::string> environment { "HOME=" + root, "XDG_RUNTIME_DIR=" + root,
        "XDG_CONFIG_HOME=" + root + "/config", "PULSE_RUNTIME_PATH=" + root + "/pulse",
        // A bus nobody listens on: the server must not find, or launch, one of the machine's.
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + root + "/no-bus", "PATH=/usr/bin:/bin" };
    std::vector<std::string> arguments { "pulseaudio", "-n", "-F", root + "/server.pa",
        "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
        "--log-level=error" };
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    ::unlink(m_socket.c_str());
    // The child receives only the variables listed above, not the test's environment.
    if (::posix_spawnp(&m_server, "pulseaudio", nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("pulseaudio could not be started");
    // 200 attempts 25 ms apart give the server about five seconds to open its socket.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (accepts(m_socket))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    throw std::runtime_error("pulseaudio did not open its socket");
}

void PrivateSoundServer::stop()
{
    // m_server of 0 means no server is running, so a second stop does nothing.
    if (m_server == 0)
        return;
    ::kill(m_server, SIGCONT);
    ::kill(m_server, SIGKILL);
    int status = 0;
    ::waitpid(m_server, &status, 0);
    // Reset after the child is reaped, so the destructor's stop does nothing if stop has already
    // run.
    m_server = 0;
}

} // namespace tarnwick::testing
